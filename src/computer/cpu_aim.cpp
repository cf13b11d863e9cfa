#include "computer/cpu_aim.h"

#include "platform/app_error.h"
#include "store/state_computer.h"

#include <exception>

namespace CPU_Player {

namespace {

// Chooses and throws one dart, trapping every failure into the error popup of the routine.
template <typename Choose>
std::optional<Throw_Result> Aim_And_Throw(const Turn_Context& context, const char* procedure, int dart,
                                          Choose choose) {
    try {
        const std::optional<Aim> aim = choose();
        if (!aim) return std::nullopt;
        return Throw_At(context, aim->text, aim->zone, dart);
    } catch (const AppError& e) {
        if (context.screen)
            context.screen->Show_Error(QString::fromLatin1(procedure), e.number, e.description);
    } catch (const std::exception& e) {
        if (context.screen)
            context.screen->Show_Error(QString::fromLatin1(procedure), 0, QString::fromUtf8(e.what()));
    }
    return std::nullopt;
}

} // namespace

std::optional<Aim> x01_Aim(const QString& target) {
    if (target.isEmpty()) return std::nullopt;
    switch (target[0].unicode()) {
    case u'S':
        return Aim{target, target.endsWith(u'B') ? G_Cpu.B_Zone : G_Cpu.S_Zone};
    case u'D':
        return Aim{target, target == u"DB" ? G_Cpu.B_Zone : G_Cpu.D_Zone};
    case u'T':
        return Aim{target, G_Cpu.T_Zone};
    case u'M':
        return Aim{target, 2};
    default:
        return std::nullopt;
    }
}

Aim ATC_Aim(const QString& target_caption) {
    const QString aim = u'S' + target_caption;
    return Aim{aim, aim.endsWith(u'B') ? G_Cpu.B_Zone : G_Cpu.S_Zone};
}

std::optional<Aim> Golf_Aim(int hole, int dart, int last_throw_ring) {
    const QString h = QString::number(hole);
    switch (dart) {
    case 1:
        return Aim{u'D' + h, G_Cpu.D_Zone};
    case 2:
        if (last_throw_ring == 4 || last_throw_ring == 5) return Aim{u'T' + h, G_Cpu.T_Zone};
        return std::nullopt;
    case 3:
        if (last_throw_ring == 5) return Aim{u'S' + h, G_Cpu.S_Zone};
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

std::optional<Aim> Shanghai_Aim(int number, int dart) {
    const QString n = QString::number(number);
    switch (dart) {
    case 1:
        return Aim{u'D' + n, G_Cpu.D_Zone};
    case 2:
        return Aim{u'T' + n, G_Cpu.T_Zone};
    case 3:
        return Aim{u'S' + n, G_Cpu.S_Zone};
    default:
        return std::nullopt;
    }
}

Aim PintBattle_Aim(const QString& mark_number) {
    return Aim{u'S' + mark_number, G_Cpu.S_Zone};
}

Aim Baseball_Aim(const QString& target, int dart) {
    if (target == u"B") return Aim{QStringLiteral("B"), G_Cpu.B_Zone};
    if (target == u"7") return Aim{QStringLiteral("S7"), G_Cpu.S_Zone};
    if (dart == 1) return Aim{u'T' + target, G_Cpu.T_Zone};
    return Aim{u'S' + target, G_Cpu.S_Zone};
}

std::optional<Throw_Result> x01_AI(const Turn_Context& context, int dart, const QString& target) {
    return Aim_And_Throw(context, "x01_AI in CPU_Player", dart, [&] { return x01_Aim(target); });
}

std::optional<Throw_Result> ATC_AI(const Turn_Context& context, int dart, const QString& target_caption) {
    return Aim_And_Throw(context, "ATC_AI in CPU_Player", dart,
                         [&] { return std::optional<Aim>(ATC_Aim(target_caption)); });
}

std::optional<Throw_Result> Golf_AI(const Turn_Context& context, int hole, int dart) {
    return Aim_And_Throw(context, "Golf_AI in CPU_Player", dart,
                         [&] { return Golf_Aim(hole, dart, G_Cpu.Last_Throw_Ring); });
}

std::optional<Throw_Result> Shanghai_AI(const Turn_Context& context, int number, int dart) {
    return Aim_And_Throw(context, "Shanghai_AI in CPU_Player", dart,
                         [&] { return Shanghai_Aim(number, dart); });
}

std::optional<Throw_Result> PintBattle_AI(const Turn_Context& context, int dart, const QString& mark_number) {
    return Aim_And_Throw(context, "PintBattle_AI in CPU_Player", dart,
                         [&] { return std::optional<Aim>(PintBattle_Aim(mark_number)); });
}

std::optional<Throw_Result> Baseball_AI(const Turn_Context& context, int inning, int dart) {
    return Aim_And_Throw(context, "Baseball_AI in CPU_Player", dart, [&] {
        return std::optional<Aim>(Baseball_Aim(Get_Inning_Target(context, inning), dart));
    });
}

} // namespace CPU_Player
