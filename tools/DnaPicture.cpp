/*
 * Paints a ray-traced floor, a soft shadow, a faint reflection and the molecule itself, in that
 * order, into an oversized canvas that is then reduced to the final size. There is no depth
 * buffer: the model is broken into spheres and sticks, sorted from far to near and painted over
 * one another. One Camera serves every layer, which keeps shadow, reflection and model aligned on
 * the floor. World lengths are in ångström and become pixels through the camera's focal length
 * divided by depth. Brightness is a single factor per primitive, made from its depth and its
 * height.
 */
#include "tools/DnaPicture.h"

#include "tools/DnaModel.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace tools {

namespace {

// Drawn at twice the size and scaled down, for smooth edges on the small spheres.
constexpr int oversample = 2;

// The Dickerson dodecamer, the first B-DNA whose crystal structure was solved.
constexpr const char *sequence = "CGCGAATTCGCG";
// Must lie below every atom. The lowest centres sit at -2.6, so the molecule hovers above its
// shadow and reflection.
constexpr double floorY = -5.5;
constexpr double stickRadius = 0.17;

Vec3 operator-(Vec3 a, Vec3 b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vec3 operator+(Vec3 a, Vec3 b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec3 operator*(Vec3 a, double s)
{
    return {a.x * s, a.y * s, a.z * s};
}
double dot(Vec3 a, Vec3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec3 cross(Vec3 a, Vec3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Vec3 normalised(Vec3 a)
{
    return a * (1.0 / std::sqrt(dot(a, a)));
}

struct Camera {
    Vec3 eye;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    double focal; // pixels
    QPointF centre;

    static Camera lookingAt(Vec3 eye, Vec3 target, double focal, QPointF centre)
    {
        // The view must not point straight up or down, since the cross product with the vertical
        // would vanish. Right and forward are perpendicular unit vectors, so their cross product
        // needs no normalising.
        const Vec3 forward = normalised(target - eye);
        const Vec3 right = normalised(cross(forward, Vec3{0, 1, 0}));
        return {eye, right, cross(right, forward), forward, focal, centre};
    }

    // Distance along the view axis, not the straight line to the eye. This is the same value
    // project divides by, so sizes computed from it match projected positions.
    double depth(Vec3 p) const { return dot(p - eye, forward); }

    QPointF project(Vec3 p) const
    {
        const Vec3 d = p - eye;
        const double z = dot(d, forward);
        // Screen y grows downward, hence the minus sign. The point must lie in front of the eye,
        // because a depth of zero has no projection.
        return {centre.x() + focal * dot(d, right) / z, centre.y() - focal * dot(d, up) / z};
    }
};

QColor baseColour(Element e)
{
    switch (e) {
    case Element::Carbon:
        return QColor(92, 94, 100);
    case Element::Oxygen:
        return QColor(214, 32, 28);
    case Element::Nitrogen:
        return QColor(36, 72, 228);
    case Element::Phosphorus:
        return QColor(44, 178, 64);
    case Element::Hydrogen:
        return QColor(236, 236, 236);
    }
    return Qt::white;
}

double ballRadius(Element e)
{
    switch (e) {
    case Element::Phosphorus:
        return 0.72;
    case Element::Hydrogen:
        return 0.28;
    default:
        return 0.45;
    }
}

// Scales brightness and clamps, so a factor above 1 saturates. The result is always opaque.
QColor shade(const QColor &c, double k)
{
    return QColor::fromRgbF(float(std::clamp(c.redF() * k, 0.0, 1.0)),
                            float(std::clamp(c.greenF() * k, 0.0, 1.0)),
                            float(std::clamp(c.blueF() * k, 0.0, 1.0)));
}

// Moves each channel the fraction t of its way to white: 0 keeps the colour and 1 gives white.
// Nothing is clamped, so t must stay within that range.
QColor towardWhite(const QColor &c, double t)
{
    return QColor::fromRgbF(float(c.redF() + (1 - c.redF()) * t),
                            float(c.greenF() + (1 - c.greenF()) * t),
                            float(c.blueF() + (1 - c.blueF()) * t));
}

enum class Kind { Stick, HydrogenBond, Sphere };

// One item of the painting order. A sphere has from equal to to, which lets drawModel take the
// mean height of any kind in the same way.
struct Primitive {
    double depth;
    Kind kind;
    int atom; // the sphere, or the atom a half-stick belongs to
    Vec3 from;
    Vec3 to;
};

// Each bond is drawn as two half-sticks in the colours of their atoms, and sorted with the
// spheres, so that nearer parts cover farther ones.
std::vector<Primitive> primitives(const DnaModel &model, const Camera &camera)
{
    std::vector<Primitive> list;
    for (int i = 0; i < int(model.atoms.size()); ++i) {
        const Vec3 at = model.atoms[std::size_t(i)].at;
        list.push_back({camera.depth(at), Kind::Sphere, i, at, at});
    }
    for (const Bond &bond : model.bonds) {
        const Atom &a = model.atoms[std::size_t(bond.from)];
        const Atom &b = model.atoms[std::size_t(bond.to)];
        if (bond.hydrogenBond) {
            const Vec3 mid = (a.at + b.at) * 0.5;
            // A hydrogen bond stays in one piece, as it has a colour of its own and needs no split
            // between its atoms.
            list.push_back({camera.depth(mid), Kind::HydrogenBond, bond.from, a.at, b.at});
            continue;
        }
        const Vec3 mid = (a.at + b.at) * 0.5;
        const Vec3 along = normalised(b.at - a.at);
        // Start inside the sphere's surface, not at its centre, so that a stick leaving a
        // sphere toward the viewer does not cross its face.
        const Vec3 startA = a.at + along * (ballRadius(a.element) * 0.8);
        const Vec3 startB = b.at - along * (ballRadius(b.element) * 0.8);
        // Each half is sorted by its own middle, so a bond running toward the viewer can pass
        // behind one thing and in front of another.
        list.push_back({camera.depth((startA + mid) * 0.5), Kind::Stick, bond.from, startA, mid});
        list.push_back({camera.depth((startB + mid) * 0.5), Kind::Stick, bond.to, startB, mid});
    }
    // Greatest depth first. The stable sort keeps insertion order for equal depths, so the picture
    // comes out the same on every run.
    std::stable_sort(list.begin(), list.end(),
                     [](const Primitive &a, const Primitive &b) { return a.depth > b.depth; });
    return list;
}

// How brightness falls off in one layer. farDepth must differ from nearDepth, because depthCue
// divides by their difference.
struct Look {
    double nearDepth;
    double farDepth;
    // Dims everything by its height (for the reflection, by its distance below the floor).
    double (*fade)(double y);
};

double noFade(double)
{
    return 1.0;
}

double reflectionFade(double y)
{
    // Mirrored points have y below floorY, so the exponent is negative. The reflection starts at
    // half brightness on the floor and drops to about 0.18 at 11 below it.
    return 0.5 * std::exp(-(floorY - y) / 11.0);
}

double depthCue(const Look &look, double depth)
{
    // Brightness runs from 1.0 at nearDepth to 0.42 at farDepth and is 0.71 halfway. Beyond either
    // end it stays level.
    const double t =
        std::clamp((depth - look.nearDepth) / (look.farDepth - look.nearDepth), 0.0, 1.0);
    return 1.0 - 0.58 * t;
}

void drawSphere(QPainter &p, const Camera &camera, Vec3 at, Element e, double k)
{
    const QPointF c = camera.project(at);
    const double r = camera.focal * ballRadius(e) / camera.depth(at);
    const QColor colour = shade(baseColour(e), k);
    // The gradient's focal point is shifted up and left by about 0.57 of the radius, which puts
    // the highlight on the lit side yet keeps it inside the circle.
    QRadialGradient g(c, r, c + QPointF(-0.38 * r, -0.42 * r));
    g.setColorAt(0.0, shade(towardWhite(baseColour(e), 0.85), k));
    g.setColorAt(0.22, shade(towardWhite(baseColour(e), 0.3), k));
    g.setColorAt(0.62, colour);
    g.setColorAt(1.0, shade(colour, 0.28));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

void drawStick(QPainter &p, const Camera &camera, Vec3 from, Vec3 to, Element e, double k)
{
    const QPointF a = camera.project(from);
    const QPointF b = camera.project(to);
    const double width = camera.focal * 2 * stickRadius / camera.depth((from + to) * 0.5);
    QPointF normal(-(b.y() - a.y()), b.x() - a.x());
    const double length = std::hypot(normal.x(), normal.y());
    // A stick seen end on projects to a point and has no direction to shade across, so it is
    // skipped before the division.
    if (length < 1e-6)
        return;
    normal /= length;
    // The lit side faces the upper left, as on the spheres.
    if (normal.x() + normal.y() > 0)
        normal = -normal;
    const QPointF mid = (a + b) / 2;
    const QColor colour = shade(baseColour(e), k);
    // The gradient runs across the stick from its lit edge to its dark edge, which makes a flat
    // line look round. It is fixed to the projected middle, so it must be rebuilt for each stick.
    QLinearGradient g(mid + normal * (width / 2), mid - normal * (width / 2));
    g.setColorAt(0.0, shade(colour, 0.55));
    g.setColorAt(0.28, shade(towardWhite(baseColour(e), 0.45), k));
    g.setColorAt(0.6, colour);
    g.setColorAt(1.0, shade(colour, 0.25));
    p.setPen(QPen(QBrush(g), width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
}

void drawHydrogenBond(QPainter &p, const Camera &camera, Vec3 from, Vec3 to, double k)
{
    const QPointF a = camera.project(from);
    const QPointF b = camera.project(to);
    const double width = camera.focal * 0.07 / camera.depth((from + to) * 0.5);
    QPen pen(shade(QColor(210, 210, 190), k), width, Qt::CustomDashLine, Qt::FlatCap);
    // Dash lengths count in pen widths, so dashes shrink with distance along with the line. Flat
    // caps keep them from growing into the gaps.
    pen.setDashPattern({2.0, 2.0});
    p.setPen(pen);
    p.drawLine(a, b);
}

void drawModel(QPainter &p, const DnaModel &model, const Camera &camera, const Look &look)
{
    for (const Primitive &prim : primitives(model, camera)) {
        const Atom &atom = model.atoms[std::size_t(prim.atom)];
        // For the reflection, the height is the mirrored one, which is what reflectionFade
        // expects.
        const double k = depthCue(look, prim.depth) * look.fade((prim.from.y + prim.to.y) / 2);
        switch (prim.kind) {
        case Kind::Sphere:
            drawSphere(p, camera, atom.at, atom.element, k);
            break;
        case Kind::Stick:
            drawStick(p, camera, prim.from, prim.to, atom.element, k);
            break;
        case Kind::HydrogenBond:
            drawHydrogenBond(p, camera, prim.from, prim.to, k);
            break;
        }
    }
}

DnaModel mirrored(DnaModel model)
{
    // Reflects each height in the floor plane: with the floor at -5.5, an atom at 0 goes to -11.
    // The model was passed by value, so the caller's copy stays upright.
    for (Atom &a : model.atoms)
        a.at.y = 2 * floorY - a.at.y;
    return model;
}

// Three box blurs in a row come close to a Gaussian.
void blur(QImage &image, int radius)
{
    const int w = image.width();
    const int h = image.height();
    std::vector<double> line;
    for (int pass = 0; pass < 3; ++pass) {
        for (int horizontal = 0; horizontal < 2; ++horizontal) {
            const int lines = horizontal ? h : w;
            const int count = horizontal ? w : h;
            // Each row or column is copied here first, so the averages read unblurred values while
            // the results overwrite the image.
            line.assign(std::size_t(count) * 4, 0);
            for (int l = 0; l < lines; ++l) {
                const auto pixel = [&](int i) -> QRgb & {
                    const int x = horizontal ? i : l;
                    const int y = horizontal ? l : i;
                    // Reads pixels as 32-bit values, so the image must have a 32-bit format.
                    return reinterpret_cast<QRgb *>(image.scanLine(y))[x];
                };
                for (int i = 0; i < count; ++i) {
                    const QRgb c = pixel(i);
                    line[std::size_t(i) * 4 + 0] = qRed(c);
                    line[std::size_t(i) * 4 + 1] = qGreen(c);
                    line[std::size_t(i) * 4 + 2] = qBlue(c);
                    line[std::size_t(i) * 4 + 3] = qAlpha(c);
                }
                for (int i = 0; i < count; ++i) {
                    double sum[4] = {0, 0, 0, 0};
                    for (int j = i - radius; j <= i + radius; ++j) {
                        // Positions outside the image repeat the edge pixel, which keeps the
                        // divisor at 2 * radius + 1 everywhere.
                        const int at = std::clamp(j, 0, count - 1);
                        for (int c = 0; c < 4; ++c)
                            sum[c] += line[std::size_t(at) * 4 + std::size_t(c)];
                    }
                    const double n = 2 * radius + 1;
                    pixel(i) = qRgba(int(sum[0] / n + 0.5), int(sum[1] / n + 0.5),
                                     int(sum[2] / n + 0.5), int(sum[3] / n + 0.5));
                }
            }
        }
    }
}

// The floor is lit by a pool of light under the helix and fades into the dark with distance.
void drawFloor(QImage &image, const Camera &camera)
{
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Reverses Camera::project for the middle of the pixel. The ray has a forward part of
            // 1 and is not normalised, so the true distance below needs its length as well.
            const double sx = (x + 0.5 - camera.centre.x()) / camera.focal;
            const double sy = (y + 0.5 - camera.centre.y()) / camera.focal;
            const Vec3 ray = camera.forward + camera.right * sx - camera.up * sy;
            // Level and rising rays never meet the floor, and those pixels keep the background the
            // caller filled in.
            if (ray.y >= 0)
                continue;
            const double t = (floorY - camera.eye.y) / ray.y;
            const Vec3 hit = camera.eye + ray * t;
            const double distance = t * std::sqrt(dot(ray, ray));
            // Full light up to a distance of 80 and none from 190 on. At 135 the fog is 0.5, and
            // squaring it below leaves a quarter.
            const double fog = std::clamp((190.0 - distance) / 110.0, 0.0, 1.0);
            // A round pool centred at x 0, z -4, which falls to about 37 percent at a radius of
            // 30.
            const double pool = std::exp(-(hit.x * hit.x + (hit.z + 4) * (hit.z + 4)) / 900.0);
            const double light = fog * fog * (0.45 + 0.9 * pool);
            row[x] = qRgb(int(std::min(255.0, 42 * light)), int(std::min(255.0, 44 * light)),
                          int(std::min(255.0, 56 * light)));
        }
    }
}

// The light comes from the upper left, a little in front of the helix.
constexpr Vec3 lightDirection{0.42, -1.0, -0.22};

void drawShadow(QPainter &p, const DnaModel &model, const Camera &camera, QSize size)
{
    QImage shadow(size, QImage::Format_ARGB32);
    shadow.fill(Qt::transparent);
    {
        // The inner block ends this painter before blur works on the pixels directly.
        QPainter s(&shadow);
        s.setRenderHint(QPainter::Antialiasing);
        s.setPen(Qt::NoPen);
        s.setBrush(Qt::black);
        for (const Atom &a : model.atoms) {
            // Follows the light from the atom down to the floor. An atom at height 0 travels 5.5
            // down, so its shadow moves 2.31 in x and -1.21 in z.
            const double t = (floorY - a.at.y) / lightDirection.y;
            const Vec3 onFloor = a.at + lightDirection * t;
            const double depth = camera.depth(onFloor);
            const double r = camera.focal * ballRadius(a.element) * 1.3 / depth;
            // Eye height over depth tells how flat a circle on the floor appears. Below the helix
            // it is about 0.48, and the factor 1.6 brings the ellipse to 0.77 of its width.
            const double squash = std::abs(camera.eye.y - floorY) / depth;
            s.drawEllipse(camera.project(onFloor), r, r * std::clamp(squash * 1.6, 0.15, 1.0));
        }
    }
    blur(shadow, 5 * oversample);
    p.setOpacity(0.75);
    p.drawImage(0, 0, shadow);
    p.setOpacity(1.0);
}

} // namespace

QImage DnaPicture::render()
{
    const QSize big = size * oversample;
    const DnaModel model = DnaModel::doubleHelix(sequence);

    // 3.38 repeats the rise per pair in DnaModel.cpp, and the two must change together or the
    // camera no longer centres on the helix. Twelve letters give 37.18.
    const double top = (int(std::strlen(sequence)) - 1) * 3.38;
    // The focal length grows with the oversampling factor, so changing that factor alters
    // smoothness but not the framing.
    const Camera camera =
        Camera::lookingAt(Vec3{0, top * 0.5 + 30, 100}, Vec3{0, top * 0.5 - 3, 0},
                          960.0 * oversample, QPointF(big.width() / 2.0, big.height() * 0.487));
    const double axisDepth = camera.depth(Vec3{0, top * 0.5, 0});
    // The range of 10 either side of the axis roughly spans the helix, whose outermost atoms sit
    // at radius 10.3, so the dimming is spent on the molecule.
    const Look look{axisDepth - 10, axisDepth + 10, noFade};
    const Look reflection{axisDepth - 10, axisDepth + 10, reflectionFade};

    // A 32-bit format is required because drawFloor writes QRgb values straight into the rows. It
    // also runs before the painter opens on the canvas.
    QImage canvas(big, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    drawFloor(canvas, camera);
    {
        QPainter p(&canvas);
        p.setRenderHint(QPainter::Antialiasing);
        drawShadow(p, model, camera, big);

        // The reflection gets its own layer so that its parts can cover one another normally
        // before the result is added to the floor.
        QImage mirror(big, QImage::Format_ARGB32_Premultiplied);
        mirror.fill(Qt::transparent);
        {
            QPainter m(&mirror);
            m.setRenderHint(QPainter::Antialiasing);
            drawModel(m, mirrored(model), camera, reflection);
        }
        // Adding can only brighten, so the reflection shines on top of the lit floor, and
        // transparent black areas change nothing. The normal mode must return before the solid
        // model is drawn.
        p.setCompositionMode(QPainter::CompositionMode_Plus);
        p.drawImage(0, 0, mirror);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);

        drawModel(p, model, camera, look);
    }
    return canvas.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB888);
}

} // namespace tools
