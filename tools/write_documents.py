#!/usr/bin/env python3
"""Writes the two rich-text documents, Element and Pomoč, into assets/ and the fuzzer's seed corpus.

The documents are written as a word processor of the late 1990s writes them: one font table and
one colour table, then paragraphs of \\plain runs; letters beyond ASCII as \\'hh in code page 1250.
Run it from anywhere; it overwrites the committed files with the same bytes.
"""

import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent

FONTS_ELEMENT = (
    r"{\fonttbl{\f0\fnil MS Sans Serif;}"
    r"{\f1\fnil\fcharset2\fprq2 MT Symbol{\*\falt Symbol};}"
    r"{\f2\fnil\fcharset238 System;}"
    r"{\f3\froman\fcharset238\fprq2 Times New Roman CE{\*\falt Times New Roman};}"
    r"{\f4\fnil\fcharset238\fprq2 MS Shell Dlg{\*\falt MS Sans Serif};}}"
)

FONTS_HELP = (
    r"{\fonttbl{\f0\fnil MS Sans Serif;}"
    r"{\f1\fnil\fcharset2\fprq2 MT Symbol{\*\falt Symbol};}"
    r"{\f2\fnil\fcharset238 System;}"
    r"{\f3\froman\fcharset238\fprq2 Times New Roman CE{\*\falt Times New Roman};}"
    r"{\f4\froman\fcharset2\fprq2 MT Symbol{\*\falt Symbol};}"
    r"{\f5\fnil\fcharset238\fprq2 MS Shell Dlg{\*\falt MS Sans Serif};}}"
)


def colour_table(colours):
    return r"{\colortbl" + "".join(rf"\red{r}\green{g}\blue{b};" for r, g, b in colours) + "}"


def text(s):
    """Plain text as RTF: code page 1250, bytes beyond ASCII as \\'hh."""
    out = []
    for byte in s.encode("cp1250"):
        if byte >= 0x80:
            out.append(rf"\'{byte:02x}")
        elif chr(byte) in "\\{}":
            out.append("\\" + chr(byte))
        else:
            out.append(chr(byte))
    return "".join(out)


# Symbol, atomic mass, density, year of discovery.
ELEMENTS = [
    ("H", "1,0", "0.08988", "1766"), ("He", "4,0", "0.1785", "1895"),
    ("Li", "6,9", "0.53", "1817"), ("Be", "9,0", "1.8477", "1798"),
    ("B", "10,8", "2.34", "1808"), ("C", "12,0", "2.62", "*"),
    ("N", "14,0", "1.2506", "1772"), ("O", "16,0", "1.429", "1774"),
    ("F", "19,0", "1.696", "1886"), ("Ne", "20,2", "0.901", "1898"),
    ("Na", "23,0", "0.971", "1807"), ("Mg", "24,3", "1.738", "1808"),
    ("Al", "27,0", "2.702", "1825"), ("Si", "28,1", "2.329", "1823"),
    ("P", "31,0", "1.82", "1669"), ("S", "32,1", "2.07", "*"),
    ("Cl", "35,5", "3.214", "1774"), ("Ar", "39,9", "1.784", "1894"),
    ("K", "39,1", "0.862", "1807"), ("Ca", "40,1", "1.55", "1808"),
    ("Sc", "45,0", "2.989", "1879"), ("Ti", "47,9", "4.54", "1791"),
    ("V", "50,9", "5.8", "1830"), ("Cr", "52,0", "7.19", "1797"),
    ("Mn", "54,9", "7.43", "1774"), ("Fe", "55,8", "7.86", "*"),
    ("Co", "58,9", "8.9", "1737"), ("Ni", "58,7", "8.902", "1751"),
    ("Cu", "63,5", "8.96", "*"), ("Zn", "65,4", "7.133", "1746"),
    ("Ga", "69,7", "5.907", "1875"), ("Ge", "72,6", "5.323", "1886"),
    ("As", "74,9", "5.72", "*"), ("Se", "79,0", "4.79", "1817"),
    ("Br", "79,9", "3.119", "1826"), ("Kr", "83,8", "3.74", "1898"),
    ("Rb", "85,5", "1.532", "1861"), ("Sr", "87,6", "2.54", "1790"),
    ("Y", "88,9", "4.469", "1794"), ("Zr", "91,2", "6.49", "1789"),
    ("Nb", "92,9", "8.57", "1801"), ("Mo", "95,9", "10.22", "1778"),
    ("Tc", "99", "11.5", "1937"), ("Ru", "101,1", "12.2", "1844"),
    ("Rh", "102,9", "12.41", "1803"), ("Pd", "106,4", "12.02", "1803"),
    ("Ag", "107,9", "10.5", "*"), ("Cd", "112,4", "8.65", "1817"),
    ("In", "114,8", "7.31", "1863"), ("Sn", "118,7", "7.31", "*"),
    ("Sb", "121,7", "6.684", "*"), ("Te", "127,6", "6.24", "1782"),
    ("I", "126,9", "4.93", "1804"), ("Xe", "131,3", "5.8971", "1898"),
    ("Cs", "132,9", "1.873", "1860"), ("Ba", "137,3", "3.51", "1808"),
    ("Hf", "178,5", "13.2", "1923"), ("Ta", "180,9", "16.654", "1802"),
    ("W", "183,9", "19.3", "1783"), ("Re", "186,2", "21.02", "1925"),
    ("Os", "190,2", "22.40", "1804"), ("Ir", "192,2", "22.5", "1804"),
    ("Pt", "195,1", "21.45", "1735"), ("Au", "197,0", "19.32", "*"),
    ("Hg", "200,6", "13.546", "*"), ("Tl", "204,4", "11.85", "1861"),
    ("Pb", "207,2", "11.35", "*"), ("Bi", "209,0", "9.8", "*"),
    ("Po", "209", "9.4", "1898"), ("At", "210", "?", "1940"),
    ("Rn", "222", "9.73", "1898"), ("Fr", "223", "?", "1939"),
    ("Ra", "226", "5", "1898"),
    ("Unq", "261", "?", "1969"), ("Unp", "262", "?", "1970"),
    ("Unh", "263", "?", "1974"), ("Uns", "262", "?", "1976"),
    ("Uno", "265", "?", "nedoločeno"), ("Une", "266", "?", "1982"),
    ("Uun", "269", "?", "1987"), ("Uuu", "272", "?", "1994"),
    ("Unb", "277", "?", "1996"),
    ("La", "138,9", "6.7", "1839"), ("Ce", "140,1", "6.773", "1803"),
    ("Pr", "140,9", "6.77", "1885"), ("Nd", "144,2", "7.007", "1925"),
    ("Pm", "145", "6.475", "1945"), ("Sm", "150,4", "7.54", "1879"),
    ("Eu", "152,0", "5.259", "1901"), ("Gd", "157,3", "7.895", "1880"),
    ("Tb", "158,9", "8.27", "1843"), ("Dy", "162", "8.536", "1886"),
    ("Ho", "164,9", "8.54", "1878"), ("Er", "167,3", "8.795", "1843"),
    ("Tm", "168,9", "9.321", "1879"), ("Yb", "173,0", "6.98", "1878"),
    ("Lu", "175,0", "9.84", "1907"),
    ("Ac", "227", "10.07", "1899"), ("Th", "232,0", "11.72", "1828"),
    ("Pa", "231,0", "15.4", "1917"), ("U", "238,0", "18.95", "1789"),
    ("Np", "237", "20.45", "1940"), ("Pu", "244", "19.84", "1940"),
    ("Am", "243", "13.6", "1945"), ("Cm", "247", "13.511", "1944"),
    ("Bk", "247", "?", "1949"), ("Cf", "251", "?", "1950"),
    ("Es", "254", "?", "1952"), ("Fm", "257", "?", "1953"),
    ("Md", "258", "?", "1955"), ("No", "259", "?", "1957"),
    ("Lr", "260", "?", "1961"),
]

# Cells the document keeps with one blank before their tab.
BLANK_AFTER_DENSITY = {"H", "Li", "Na", "K", "Rb", "Cs", "Hf", "Fr", "La", "Ac", "No"}
BLANK_AFTER_YEAR = {"Li", "Na", "Rb", "Sn", "Cs", "Fr", "La", "Ac"}


def element_document():
    lines = [
        r"{\rtf1\ansi\deff0\deftab720" + FONTS_ELEMENT,
        colour_table([(0, 0, 0)]),
        r"\deflang1060\pard\plain\f3\fs18 \par",
        r"Element\tab Atomska\tab Gostota\tab Leto\tab\par",
        r"\tab masa\tab cm\up9\fs12 3\up0\fs18 /g\tab odkritja\tab\par",
        r"\tab\tab\tab\tab\par",
    ]
    assert len(ELEMENTS) == 112
    for symbol, mass, density, year in ELEMENTS:
        density += " " if symbol in BLANK_AFTER_DENSITY else ""
        year += " " if symbol in BLANK_AFTER_YEAR else ""
        cells = "".join(text(cell) + r"\tab " for cell in (symbol, mass, density, year))
        lines.append(cells + r"\par")
    lines += [
        r"\par",
        r"\fs22 Legenda znakov :\par",
        r"\par",
        text("* (letnice) - Element je bil poznan že prazgodovinskim civilizacijam.") + r"\par",
        text("? (atomska masa) - Atomska masa tega elementa je še neznana.") + r"\par",
        "}",
    ]
    return "\n".join(lines) + "\n"


BLACK, RED, MAGENTA, NAVY, GREEN, BLUE = range(6)


def run(size, colour=BLACK, bold=False, font=3):
    """Character formatting as a word processor writes it before a run of text."""
    return rf"\plain\f{font}\fs{size * 2}" + (r"\b" if bold else "") + (rf"\cf{colour}" if colour else "") + " "


def arrow(size, colour, then=None):
    """The symbol font's rightward double arrow, bold, then back to the text font in `then`."""
    after = colour if then is None else then
    return run(size, colour, True, font=4) + r"\'de" + run(size, after, True).rstrip()


def help_document():
    tab = r"\tab "
    lines = [
        r"{\rtf1\ansi\deff0\deftab720" + FONTS_HELP,
        colour_table([(0, 0, 0), (255, 0, 0), (255, 0, 255), (0, 0, 128), (0, 128, 0), (0, 0, 255)]),
        # 1, 2
        r"\deflang1060\pard" + run(14, RED) + text("POMOČ  - F1") + r"\par",
        r"\par",
        # 3, 4
        r"\pard\li708" + run(12, bold=True) + text("TEME POMOČI :") + r"\par",
        r"\pard" + run(10) + r"\tab\tab\par",
        # 5 to 7
        r"\pard\li1416" + run(10, BLUE, True) + "- " + run(12, BLUE, True)
        + text("Spoznavanje programskega vmesnika") + r"\par",
        r"\par",
        run(10, GREEN, True) + "- " + run(12, GREEN, True) + text("Reševanje nalog") + r"\par",
        # 8 to 10
        r"\pard" + run(12, GREEN) + tab * 3 + text("- Reševanje nalog za izpolnjevanje formul") + r"\par",
        tab * 3 + text("- Reševanje nalog za izpolnjevanje elektronske konfiguracije elementa") + r"\par",
        r"\tab\tab\par",
        # 11 to 14
        run(12, NAVY, True) + tab * 2 + text("- Rezultat reševanja nalog") + r"\par",
        r"\par",
        run(12, MAGENTA, True) + tab * 2 + text("- Baza podatkov") + r"\par",
        r"\par",
        # 15 to 19
        run(12, BLUE, True) + text("SPOZNAVANJE PROGRAMSKEGA VMESNIKA : ") + arrow(12, BLUE) + r"\par",
        r"\par",
        r"\par",
        run(12, GREEN, True) + text("REŠEVANJE NALOG :") + r"\par",
        r"\par",
        # 20 to 23
        tab + text("- Reševanje nalog za izpolnjevanje formul ") + arrow(12, GREEN) + r"\par",
        r"\par",
        run(10) + r"\tab\tab\tab\tab\tab\tab     \par",
        r"\par",
        # 24 to 31: 12 point bold through 39
        run(12, bold=True) + tab * 2 + text("Naboj, če je pozitiven, piši brez znaka + ") + r"\par",
        tab * 2 + text("Primer :") + r"\par",
        tab * 2 + "Fe " + r"\up12\fs16 3\up0\fs24\par",
        r"\tab\tab\par",
        tab * 2 + text("Naboj, če je negativen, piši tako :") + r"\par",
        tab * 2 + "O" + r"\up12\fs16 -2\up0\fs24\par",
        r"\tab\tab\par",
        tab * 2 + text("Za nabojem ali številom atomov ne delaj nikakršnih presledkov !") + r"\par",
        # 32 to 36
        r"\par",
        r"\tab\par",
        tab + "- " + run(12, GREEN, True)
        + text("Reševanje nalog za izpolnjevanje elektronske konfiguracije elementov ")
        + arrow(12, GREEN, then=BLACK) + r"\par",
        r"\par",
        r"\tab\tab\tab\par",
        # 37 to 40
        r"\pard\li1416 " + text("Konfiguracijo elektronov napiši tako; primer :") + r"\par",
        text("Ar   2, 8, 8") + r"\par",
        text("Najprej število elektronov v lupini, nato vejica, nato presledek,...") + r"\par",
        r"\pard\par",
        # 41 to 44
        run(12, NAVY, True) + text("REZULTAT REŠEVANJA NALOG : ") + arrow(12, NAVY) + r"\par",
        r"\par",
        r"\par",
        r"\par",
        # 45 to 48
        run(12, MAGENTA, True) + text("BAZA PODATKOV ") + arrow(12, MAGENTA) + r"\par",
        r"\tab\par",
        r"\pard\li708 " + text("- Periodni sistem elementov, Podatki o elementih, "
                               "Elementi in njihova kristalna struktura") + r"\par",
        "}",
    ]
    return "\n".join(lines) + "\n"


def main():
    documents = {"Element.rtf": element_document(), "Pomoč.rtf": help_document()}
    corpus = {"Element.rtf": "element.rtf", "Pomoč.rtf": "pomoc.rtf"}
    for name, content in documents.items():
        data = content.encode("ascii")
        (ROOT / "assets" / name).write_bytes(data)
        (ROOT / "fuzz" / "corpus" / corpus[name]).write_bytes(data)


if __name__ == "__main__":
    main()
