/*
 * Returns the complete text of the menu entry as one constant byte array, joined from adjacent
 * literals, so each key needs its own newline and the list in Categories ends with a semicolon.
 */
#include "tools/DesktopEntry.h"

namespace tools {

QByteArray desktopEntry()
{
    return QByteArrayLiteral("[Desktop Entry]\n"
                             "Type=Application\n"
                             "Name=Trovelna Braznika\n"
                             "Comment=Vaje iz anorganske kemije: kemijske vezi, formule spojin in "
                             "razporeditev elektronov po lupinah\n"
                             "Exec=trovelna-braznika\n"
                             "Icon=trovelna-braznika\n"
                             "Categories=Education;Science;Chemistry;\n"
                             "Terminal=false\n");
}

} // namespace tools
