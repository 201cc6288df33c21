#pragma once

#include <vector>

namespace tools {

struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

enum class Element { Carbon, Oxygen, Nitrogen, Phosphorus, Hydrogen };

struct Atom {
    Vec3 at;
    Element element;
};

struct Bond {
    int from;
    int to;
    bool hydrogenBond = false;
};

// A stick model of B-DNA in ångström: the helix axis is y (up), base pair 0 lies in the plane
// y = 0 and the pairs rise from there, turning right-handed.
struct DnaModel {
    std::vector<Atom> atoms;
    std::vector<Bond> bonds;

    static DnaModel doubleHelix(const char *sequence);
};

} // namespace tools
