// A modal window that no script answers fails the running test instead of blocking or aborting.
#include "platform/ui/modal.h"

#include <gtest/gtest.h>

namespace {
class ModalFailureEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        platform::ui::setModalFailureHook([](const QString& message) { ADD_FAILURE() << message.toStdString(); });
    }
};
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new ModalFailureEnvironment);
} // namespace
