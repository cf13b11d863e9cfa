/*
 * Passes each caught error to one replaceable handler, or to the debug log while none is
 * installed. The overloads for exceptions work out a number and a description and end in the
 * overload that takes them.
 */
#include "store/error_report.h"

#include "platform/app_error.h"
#include "platform/resource_shortage.h"

#include <QDebug>

namespace File_IO {
namespace {
// A local static is built on first use, so the reporter is ready whenever the first call comes.
Error_Reporter& reporter() {
    static Error_Reporter r;
    return r;
}
} // namespace

Error_Reporter Set_Error_Reporter(Error_Reporter r) {
    Error_Reporter previous = std::move(reporter());
    reporter() = std::move(r);
    return previous;
}

void Report_Error(const QString& procedure, long number, const QString& description) {
    if (reporter()) {
        reporter()(procedure, number, description);
        return;
    }
    qWarning().noquote() << "Error" << number << "in" << procedure << ":" << description;
}

void Report_Error(const QString& procedure, const AppError& error) {
    Report_Error(procedure, error.number, error.description);
}

void Report_Error(const QString& procedure, const std::exception& error) {
    // Tested first, so that an AppError keeps its own number and description.
    if (const auto* app = dynamic_cast<const AppError*>(&error)) {
        Report_Error(procedure, *app);
        return;
    }
    if (const std::optional<platform::Shortage> shortage = platform::shortageOf(error)) {
        Report_Error(procedure, shortage->number, shortage->description);
        return;
    }
    Report_Error(procedure, 0, QString::fromLocal8Bit(error.what()));
}

} // namespace File_IO
