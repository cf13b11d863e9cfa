/*
 * Runs the computer's choice of aim and the throw that follows, turning exceptions into a message
 * on the context's screen. Aim_And_Throw does both steps inside Trap_Aim_Errors, so a failure in
 * either gives an empty result.
 */
#include "computer/cpu_aim.h"

#include "platform/app_error.h"

#include <exception>

namespace CPU_Player {

std::optional<Throw_Result> Trap_Aim_Errors(const Turn_Context& context, const char* procedure,
                                            const std::function<std::optional<Throw_Result>()>& dart) {
    try {
        return dart();
    } catch (const AppError& e) {
        if (context.screen)
            context.screen->Show_Error(QString::fromLatin1(procedure), e.number, e.description);
    } catch (const std::exception& e) {
        // A standard exception carries no error number, so 0 is shown. Without a screen the error
        // passes silently.
        if (context.screen)
            context.screen->Show_Error(QString::fromLatin1(procedure), 0, QString::fromUtf8(e.what()));
    }
    return std::nullopt;
}

std::optional<Throw_Result> Aim_And_Throw(const Turn_Context& context, const char* procedure, int dart,
                                          const std::function<std::optional<Aim>()>& choose) {
    return Trap_Aim_Errors(context, procedure, [&]() -> std::optional<Throw_Result> {
        const std::optional<Aim> aim = choose();
        // No aim means no dart: the caller gets the same empty result as after an error, but no
        // message is shown.
        if (!aim) return std::nullopt;
        return Throw_At(context, aim->text, aim->zone, dart);
    });
}

} // namespace CPU_Player
