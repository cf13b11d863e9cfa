/*
 * Plays one dart for the computer: an aim text becomes a board point, the point is scattered, and
 * the segment it lands in goes to the game screen. Throw_At joins the two steps through the shared
 * CPU_Target_X and CPU_Target_Y, which Set_Target_Position has to fill before they are passed to
 * CPU_Turn. CPU_Turn leaves the ring code in Last_Throw_Ring before it calls the screen, so the
 * screen can read it while scoring.
 */
#include "computer/cpu_throw.h"

#include "board/dartboard.h"
#include "platform/app_error.h"
#include "platform/do_events.h"
#include "platform/random_source.h"
#include "platform/vb_runtime.h"
#include "store/state_computer.h"

#include <cmath>
#include <exception>

namespace CPU_Player {

void Dart_Receiver::Take_Computer_Dart(const Throw_Result&, int) {}
QString Dart_Receiver::Inning_Caption(int) {
    return {};
}
void Dart_Receiver::Show_Error(const QString&, long, const QString&) {}

namespace {

constexpr double kPi = 3.14159265358979;

// Points are in twips from the board's top left corner with y growing downwards, so the double of
// 20, at the top, has the smallest y (2235).
struct Aim_Point {
    const char* number;
    int tx, ty; // treble
    int sx, sy; // outer single
    int dx, dy; // double
};

// Aim points on the centre line of each number's segment: treble about 3060 twips from the centre,
// outer single about 4020, double about 4965.
constexpr Aim_Point kAimPoints[] = {
    {"20", 7170, 4140, 7170, 3185, 7170, 2235},    {"1", 8100, 4290, 8400, 3360, 8685, 2460},
    {"18", 8955, 4695, 9555, 3960, 10080, 3180},   {"4", 9630, 5385, 10425, 4815, 11160, 4230},
    {"13", 10080, 6240, 10995, 5925, 11865, 5655}, {"6", 10230, 7200, 11190, 7200, 12135, 7200},
    {"10", 10080, 8145, 11010, 8400, 11895, 8730}, {"15", 9675, 8970, 10410, 9585, 11220, 10095},
    {"2", 8970, 9690, 9570, 10440, 10125, 11190},  {"17", 8115, 10110, 8400, 11040, 8730, 11925},
    {"3", 7170, 10260, 7170, 11220, 7170, 12165},  {"19", 6225, 10125, 5910, 11025, 5670, 11925},
    {"7", 5370, 9690, 4830, 10470, 4260, 11220},   {"16", 4680, 8970, 3915, 9555, 3165, 10125},
    {"8", 4245, 8130, 3330, 8400, 2430, 8700},     {"11", 4110, 7200, 3150, 7200, 2205, 7200},
    {"14", 4275, 6210, 3345, 5940, 2460, 5640},    {"9", 4695, 5400, 3900, 4860, 3195, 4230},
    {"12", 5385, 4695, 4800, 3945, 4245, 3180},    {"5", 6225, 4275, 5940, 3375, 5655, 2475},
};

constexpr int kCentreX = 7170;
constexpr int kCentreY = 7200;

} // namespace

void Set_Target_Position(const QString& aim) {
    if (aim == u"B" || aim == u"SB" || aim == u"DB") {
        G_Cpu.CPU_Target_X = kCentreX;
        G_Cpu.CPU_Target_Y = kCentreY;
        return;
    }
    if (aim == u"Miss") {
        G_Cpu.CPU_Target_X = 0;
        G_Cpu.CPU_Target_Y = 0;
        return;
    }
    // Too short to hold a ring letter and a number; the previous aim point stays in force, and
    // Throw_At would throw there.
    if (aim.size() < 2) return;
    const QChar ring = aim[0];
    const QString number = aim.mid(1);
    for (const Aim_Point& p : kAimPoints) {
        // The whole number text is compared, so "T1" finds 1 and not 10 to 19.
        if (number != QLatin1String(p.number)) continue;
        if (ring == u'T') {
            G_Cpu.CPU_Target_X = p.tx;
            G_Cpu.CPU_Target_Y = p.ty;
        } else if (ring == u'S') {
            G_Cpu.CPU_Target_X = p.sx;
            G_Cpu.CPU_Target_Y = p.sy;
        } else if (ring == u'D') {
            G_Cpu.CPU_Target_X = p.dx;
            G_Cpu.CPU_Target_Y = p.dy;
        }
        return;
    }
}

int Ring_Number(const QString& ring) {
    if (ring == u"D") return 1;
    if (ring == u"T") return 2;
    if (ring == u"SI") return 3;
    if (ring == u"SO") return 4;
    return 5;
}

int Baseball_Runs(const QString& target, const QString& ring, int number) {
    if (target == u"B") {
        if (ring == u"SB") return 1;
        if (ring == u"DB") return 2;
        return 0;
    }
    bool ok = false;
    const int wanted = target.toInt(&ok);
    // An empty or non-numeric target, such as the one Get_Inning_Target gives without a screen,
    // scores nothing.
    if (!ok || wanted != number) return 0;
    if (ring == u"SI" || ring == u"SO") return 1;
    if (ring == u"D") return 2;
    if (ring == u"T") return 3;
    return 0;
}

QString Get_Inning_Target(const Turn_Context& context, int inning) {
    return context.screen ? context.screen->Inning_Caption(inning - 1).trimmed() : QString();
}

Throw_Result CPU_Turn(const Turn_Context& context, int x, int y, int zone, int dart) {
    Throw_Result t;
    try {
        // Keeps the scatter radius positive: zone 2 gives a distance from 1 to 2 twips.
        if (zone <= 0) zone = 2;
        // The distance, not the area, is uniform: darts gather towards the aim point.
        const double r1 = platform::Rnd();
        // The direction is drawn first and the distance second; swapping the draws would change
        // the result of a fixed random sequence.
        const double r2 = platform::Rnd();
        const double theta = r1 * 360.0 * kPi / 180.0;
        // With zone 500 and r2 = 0.5 the dart lands 0.5 x 250 + 1 = 126 twips from the aim point.
        const double d = r2 * (zone / 2.0) + 1.0;
        // Angle 0 points straight up and grows clockwise, because y runs downwards: a quarter turn
        // moves the dart to the right.
        t.x = vb::CInt(x + d * std::sin(theta));
        t.y = vb::CInt(y - d * std::cos(theta));

        int number = 0;
        t.ring = Dartboard::Get_Segment(static_cast<float>(t.x), static_cast<float>(t.y),
                                        Dartboard::Throw_Geometry, number);
        t.number = number;
        t.mark = Dartboard::Mark_Text(t.ring, number, QStringLiteral("S"));
        G_Cpu.Last_Throw_Ring = Ring_Number(t.ring);

        if (context.screen) context.screen->Take_Computer_Dart(t, dart);
        // Reached only when the screen took the dart without throwing. After an exception there,
        // the result still carries the landing point and ring, but delivered stays false.
        t.delivered = true;
        platform::doEvents();
    } catch (const AppError& e) {
        if (context.screen)
            context.screen->Show_Error(QStringLiteral("CPU_Turn in CPU_Player"), e.number, e.description);
    } catch (const std::exception& e) {
        if (context.screen)
            context.screen->Show_Error(QStringLiteral("CPU_Turn in CPU_Player"), 0,
                                       QString::fromUtf8(e.what()));
    }
    return t;
}

Throw_Result Throw_At(const Turn_Context& context, const QString& aim, int zone, int dart) {
    Set_Target_Position(aim);
    return CPU_Turn(context, G_Cpu.CPU_Target_X, G_Cpu.CPU_Target_Y, zone, dart);
}

} // namespace CPU_Player
