/*
 * Builds the atoms and bonds of a double helix from a string of base letters. For each pair,
 * doubleHelix adds the backbone and base of strand I, then those of strand II, and last the
 * hydrogen bonds between the two. Atoms are looked up by name in short per-residue lists that map
 * to indices in the model, and these indices stay valid because atoms are only ever appended.
 * Covalent bonds of a base must exist before its hydrogens are placed, since the hydrogen
 * directions are worked out from the bonds already in the model.
 */
#include "tools/DnaModel.h"

#include <array>
#include <cmath>
#include <cstring>
#include <numbers>

namespace tools {

namespace {

// Lengths are in ångström. With 36 degrees a step, ten pairs make a full turn, which climbs 33.8.
constexpr double rise = 3.38;
constexpr double twistDegrees = 36.0;
constexpr double hydrogenDistance = 1.0;

struct BaseAtom {
    const char *name;
    Element element;
    double x;
    double y;
};

// The atoms that carry hydrogens on a base, and how many.
struct BaseHydrogen {
    const char *on;
    int count;
};

// One base as flat data: positions in the plane of the pair, where the hydrogens go, and the ring
// nitrogen that bonds to the sugar's C1'. An atom named in hydrogens must also appear in atoms, or
// its hydrogens are left out.
struct Base {
    std::array<BaseAtom, 11> atoms; // unused rows have no name
    std::array<BaseHydrogen, 3> hydrogens;
    const char *sugarBound;
};

// Base atoms in the standard base-pair reference frame (x toward the major groove, y toward
// this strand's sugar), as for strand I; strand II's partner is turned about x.
constexpr Base adenine = {{{
                              {"N9", Element::Nitrogen, -1.291, 4.498},
                              {"C8", Element::Carbon, 0.024, 4.897},
                              {"N7", Element::Nitrogen, 0.877, 3.902},
                              {"C5", Element::Carbon, 0.071, 2.771},
                              {"C6", Element::Carbon, 0.369, 1.398},
                              {"N6", Element::Nitrogen, 1.611, 0.909},
                              {"N1", Element::Nitrogen, -0.668, 0.532},
                              {"C2", Element::Carbon, -1.912, 1.023},
                              {"N3", Element::Nitrogen, -2.320, 2.290},
                              {"C4", Element::Carbon, -1.267, 3.124},
                          }},
                          {{{"C8", 1}, {"C2", 1}, {"N6", 2}}},
                          "N9"};

// Guanine fills all 11 rows, so it sets the size of the atoms array.
constexpr Base guanine = {{{
                              {"N9", Element::Nitrogen, -1.289, 4.551},
                              {"C8", Element::Carbon, 0.023, 4.962},
                              {"N7", Element::Nitrogen, 0.870, 3.969},
                              {"C5", Element::Carbon, 0.071, 2.833},
                              {"C6", Element::Carbon, 0.424, 1.460},
                              {"O6", Element::Oxygen, 1.554, 0.955},
                              {"N1", Element::Nitrogen, -0.700, 0.641},
                              {"C2", Element::Carbon, -1.999, 1.087},
                              {"N2", Element::Nitrogen, -2.949, 0.139},
                              {"N3", Element::Nitrogen, -2.342, 2.364},
                              {"C4", Element::Carbon, -1.265, 3.177},
                          }},
                          {{{"C8", 1}, {"N1", 1}, {"N2", 2}}},
                          "N9"};

constexpr Base thymine = {{{
                              {"N1", Element::Nitrogen, -1.284, 4.500},
                              {"C2", Element::Carbon, -1.462, 3.135},
                              {"O2", Element::Oxygen, -2.562, 2.608},
                              {"N3", Element::Nitrogen, -0.298, 2.407},
                              {"C4", Element::Carbon, 0.994, 2.897},
                              {"O4", Element::Oxygen, 1.944, 2.119},
                              {"C5", Element::Carbon, 1.106, 4.338},
                              {"C7", Element::Carbon, 2.466, 4.961},
                              {"C6", Element::Carbon, -0.024, 5.057},
                          }},
                          {{{"N3", 1}, {"C6", 1}, {"C7", 1}}},
                          "N1"};

constexpr Base cytosine = {{{
                               {"N1", Element::Nitrogen, -1.285, 4.542},
                               {"C2", Element::Carbon, -1.472, 3.158},
                               {"O2", Element::Oxygen, -2.628, 2.709},
                               {"N3", Element::Nitrogen, -0.391, 2.344},
                               {"C4", Element::Carbon, 0.837, 2.868},
                               {"N4", Element::Nitrogen, 1.875, 2.027},
                               {"C5", Element::Carbon, 1.056, 4.275},
                               {"C6", Element::Carbon, -0.023, 5.068},
                           }},
                           {{{"N4", 2}, {"C5", 1}, {"C6", 1}}},
                           "N1"};

// Two atom names within one residue, or one name from each strand when used for hydrogen bonds.
struct BaseBond {
    const char *from;
    const char *to;
};

// Bonds of all four bases by atom name; a bond whose atoms a base lacks is left out.
constexpr std::array<BaseBond, 17> baseBonds = {{
    {"N9", "C8"},
    {"C8", "N7"},
    {"N7", "C5"},
    {"C5", "C4"},
    {"C4", "N9"},
    {"C5", "C6"},
    {"C6", "N1"},
    {"N1", "C2"},
    {"C2", "N3"},
    {"N3", "C4"},
    {"C6", "N6"},
    {"C6", "O6"},
    {"C2", "N2"},
    {"C2", "O2"},
    {"C4", "O4"},
    {"C4", "N4"},
    {"C5", "C7"},
}};

// Sugar-phosphate backbone of one nucleotide of strand I in cylindrical co-ordinates of the
// base-pair frame: radius, angle from x in degrees, height above the pair's plane.
struct BackboneAtom {
    const char *name;
    Element element;
    double radius;
    double angle;
    double height;
};

// C1' has height 0 because it lies in the plane of the base. Its radius 5.9 at 114.9 degrees gives
// about x -2.48, y 5.35, which is 1.47 from adenine's N9, a normal carbon-nitrogen bond length.
// Moving it means checking that distance for all four bases.
constexpr std::array<BackboneAtom, 11> backbone = {{
    {"P", Element::Phosphorus, 8.9, 92.0, -1.6},
    {"OP1", Element::Oxygen, 10.3, 88.0, -2.1},
    {"OP2", Element::Oxygen, 9.5, 99.0, -2.6},
    {"O5'", Element::Oxygen, 8.4, 100.0, -0.8},
    {"C5'", Element::Carbon, 8.7, 108.0, 0.3},
    {"C4'", Element::Carbon, 7.9, 114.0, 1.1},
    {"O4'", Element::Oxygen, 6.7, 108.0, 0.7},
    {"C3'", Element::Carbon, 7.9, 122.0, 0.3},
    {"O3'", Element::Oxygen, 8.8, 118.0, 1.2},
    {"C2'", Element::Carbon, 6.8, 124.0, -0.6},
    {"C1'", Element::Carbon, 5.9, 114.9, 0.0},
}};

// Bonds inside one nucleotide. The link from O3' to the P of the neighbouring nucleotide is made
// in doubleHelix, which knows both.
constexpr std::array<BaseBond, 11> backboneBonds = {{
    {"P", "OP1"},
    {"P", "OP2"},
    {"P", "O5'"},
    {"O5'", "C5'"},
    {"C5'", "C4'"},
    {"C4'", "O4'"},
    {"O4'", "C1'"},
    {"C4'", "C3'"},
    {"C3'", "C2'"},
    {"C2'", "C1'"},
    {"C3'", "O3'"},
}};

// Ties an atom's name within one residue to its index in the model's atom list. The name points to
// a string literal and is not owned.
struct Named {
    const char *name;
    int index;
};

class Builder {
public:
    explicit Builder(DnaModel &model) : m_model(model) {}

    // Frame of base pair `pair`, strand I (+1) or strand II (-1), to the world.
    Vec3 place(int pair, int strand, double x, double y, double z) const
    {
        const double psi = pair * twistDegrees * std::numbers::pi / 180.0;
        const double fy = y * strand;
        const double fz = z * strand;
        return {x * std::cos(psi) - fy * std::sin(psi), fz + pair * rise,
                -x * std::sin(psi) - fy * std::cos(psi)};
    }

    int add(Vec3 at, Element element)
    {
        m_model.atoms.push_back({at, element});
        return int(m_model.atoms.size()) - 1;
    }

    // An index of -1 means the atom does not exist, and the bond is dropped silently. The bond
    // tables and the chain ends rely on this.
    void bond(int from, int to, bool hydrogenBond = false)
    {
        if (from >= 0 && to >= 0)
            m_model.bonds.push_back({from, to, hydrogenBond});
    }

    // Returns a copy, so the position stays usable after add makes the vector reallocate. The
    // index is not checked and must come from add.
    Vec3 at(int index) const { return m_model.atoms[std::size_t(index)].at; }

private:
    DnaModel &m_model;
};

// Compares the text, not the pointers, because equal literals need not share an address. Gives -1
// for a name the residue lacks.
int find(const std::vector<Named> &atoms, const char *name)
{
    for (const Named &n : atoms) {
        if (std::strcmp(n.name, name) == 0)
            return n.index;
    }
    return -1;
}

Vec3 minus(Vec3 a, Vec3 b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vec3 plus(Vec3 a, Vec3 b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec3 scaled(Vec3 a, double s)
{
    return {a.x * s, a.y * s, a.z * s};
}
double length(Vec3 a)
{
    return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
}
// The vector must not have zero length, as the division would then give no usable direction.
Vec3 unit(Vec3 a)
{
    return scaled(a, 1.0 / length(a));
}

// Hydrogens lie in the base plane, pointing away from the atom's other neighbours.
void addHydrogens(Builder &b, const std::vector<Named> &atoms, const DnaModel &model,
                  const BaseHydrogen &h)
{
    const int carrier = find(atoms, h.on);
    if (carrier < 0)
        return;
    const Vec3 c = b.at(carrier);
    std::vector<Vec3> neighbours;
    // Collects covalent neighbours on either end of a bond. They are copied out before any
    // hydrogen is added, so the bonds appended below do not disturb this loop.
    for (const Bond &bond : model.bonds) {
        if (bond.hydrogenBond)
            continue;
        if (bond.from == carrier)
            neighbours.push_back(b.at(bond.to));
        else if (bond.to == carrier)
            neighbours.push_back(b.at(bond.from));
    }
    if (neighbours.empty())
        return;
    if (h.count == 1) {
        // Summing the unit vectors that lead away from each neighbour gives the outward bisector,
        // whatever the bond lengths. With a single neighbour the hydrogen simply lands opposite
        // it.
        Vec3 away{};
        for (const Vec3 &n : neighbours)
            away = plus(away, unit(minus(c, n)));
        b.bond(carrier, b.add(plus(c, scaled(unit(away), hydrogenDistance)), Element::Hydrogen));
        return;
    }
    // An amine: two hydrogens at 120 degrees either side of its one bond, in the plane.
    const Vec3 along = unit(minus(c, neighbours.front()));
    // The base plane is horizontal in the world, so along has no y part and swapping x and z with
    // one sign change turns it by 90 degrees within the plane.
    const Vec3 across = unit(Vec3{-along.z, 0, along.x});
    for (int side : {-1, 1}) {
        // 0.5 and 0.866 are the cosine and sine of 60 degrees, so dir has length 1 and stands 60
        // degrees off the bond's extension, which is 120 degrees from the bond itself.
        const Vec3 dir = plus(scaled(along, 0.5), scaled(across, side * 0.866));
        b.bond(carrier, b.add(plus(c, scaled(dir, hydrogenDistance)), Element::Hydrogen));
    }
}

std::vector<Named> addBase(Builder &b, DnaModel &model, int pair, int strand, const Base &base,
                           int sugar)
{
    std::vector<Named> atoms;
    for (const BaseAtom &a : base.atoms) {
        // Unused rows have a null name and must not reach find, which passes names to strcmp.
        if (a.name)
            atoms.push_back({a.name, b.add(b.place(pair, strand, a.x, a.y, 0), a.element)});
    }
    for (const BaseBond &bond : baseBonds)
        b.bond(find(atoms, bond.from), find(atoms, bond.to));
    b.bond(sugar, find(atoms, base.sugarBound));
    // Runs after the base bonds, because an atom without neighbours gets no hydrogen at all.
    for (const BaseHydrogen &h : base.hydrogens)
        addHydrogens(b, atoms, model, h);
    return atoms;
}

std::vector<Named> addNucleotide(Builder &b, int pair, int strand)
{
    std::vector<Named> atoms;
    for (const BackboneAtom &a : backbone) {
        // Turns the cylindrical table values into the x and y that place expects, with the height
        // passed on as z.
        const double angle = a.angle * std::numbers::pi / 180.0;
        const Vec3 at =
            b.place(pair, strand, a.radius * std::cos(angle), a.radius * std::sin(angle), a.height);
        atoms.push_back({a.name, b.add(at, a.element)});
    }
    for (const BaseBond &bond : backboneBonds)
        b.bond(find(atoms, bond.from), find(atoms, bond.to));
    return atoms;
}

// Any letter other than A, G or T, lower case included, becomes cytosine. partnerOf answers G for
// the same letters, so the two functions always agree on a matching pair.
const Base &baseFor(char letter)
{
    switch (letter) {
    case 'A':
        return adenine;
    case 'G':
        return guanine;
    case 'T':
        return thymine;
    default:
        return cytosine;
    }
}

char partnerOf(char letter)
{
    switch (letter) {
    case 'A':
        return 'T';
    case 'T':
        return 'A';
    case 'G':
        return 'C';
    default:
        return 'G';
    }
}

void addPairBonds(Builder &b, const std::vector<Named> &first, const std::vector<Named> &second)
{
    // The left name belongs to a purine and the right one to a pyrimidine. A with T matches two
    // rows and G with C matches three.
    const std::array<BaseBond, 4> pairs = {{
        {"N1", "N3"},
        {"N6", "O4"},
        {"O6", "N4"},
        {"N2", "O2"},
    }};
    for (const BaseBond &p : pairs) {
        const int from = find(first, p.from);
        // For A and T the real N1 to N3 distance is about 2.96, while thymine's N1 and adenine's
        // N3 are about 6.8 apart, so the limit of 3.4 separates them clearly.
        const int to = find(second, p.to);
        // Names alone would also pair a pyrimidine's N1 with a purine's N3 across the pair.
        if (from >= 0 && to >= 0 && length(minus(b.at(from), b.at(to))) < 3.4)
            b.bond(from, to, true);
    }
}

} // namespace

DnaModel DnaModel::doubleHelix(const char *sequence)
{
    DnaModel model;
    Builder b(model);
    const int pairs = int(std::strlen(sequence));
    // Indices from the pair below, one slot per strand. They start at -1 so that bond skips the
    // link at pair 0, where nothing lies beneath.
    std::vector<int> previousO3{-1, -1};
    std::vector<int> previousP{-1, -1};
    for (int pair = 0; pair < pairs; ++pair) {
        const char letter = sequence[pair];
        std::array<std::vector<Named>, 2> bases;
        for (int s = 0; s < 2; ++s) {
            const int strand = s == 0 ? 1 : -1;
            const std::vector<Named> nucleotide = addNucleotide(b, pair, strand);
            // Strand I runs 5' to 3' upward, strand II downward.
            if (strand == 1)
                b.bond(previousO3[0], find(nucleotide, "P"));
            else
                b.bond(find(nucleotide, "O3'"), previousP[1]);
            previousO3[s] = find(nucleotide, "O3'");
            previousP[s] = find(nucleotide, "P");
            const char base = strand == 1 ? letter : partnerOf(letter);
            bases[s] = addBase(b, model, pair, strand, baseFor(base), find(nucleotide, "C1'"));
        }
        // Tried both ways round because the purine may be on either strand. The wrong way yields
        // nothing, so no bond is doubled.
        addPairBonds(b, bases[0], bases[1]);
        addPairBonds(b, bases[1], bases[0]);
    }
    return model;
}

} // namespace tools
