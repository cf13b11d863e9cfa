// Requests when threads are short: the system's proxy settings, read on a thread of Qt's own, are
// left out.
#include "online_fixture.h"
#include "platform/helper_threads.h"

#include <QNetworkProxyFactory>

using ShortThreadsTest = OnlineTest;

TEST_F(ShortThreadsTest, ARequestAfterAHelperThreadWasRefusedGoesWithoutTheSystemProxySettings) {
    const bool previous = QNetworkProxyFactory::usesSystemConfiguration();
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    // One of the program's own helper threads could not be had.
    platform::refuseHelperThreads(true);
    bool ran = false;
    EXPECT_FALSE(platform::tryStartThread([&] { ran = true; }).has_value());
    platform::refuseHelperThreads(false);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(platform::threadsAreShort());

    server->set("/list.txt", {200, "x"});
    const std::unique_ptr<Online::Http_Request> request =
        Online::Send_Request("GET", server->base() + QStringLiteral("/list.txt"));
    ASSERT_NE(request, nullptr);
    EXPECT_FALSE(QNetworkProxyFactory::usesSystemConfiguration());
    EXPECT_TRUE(waitFor([&] { return request->Is_Complete(); }));
    EXPECT_EQ(request->Status(), 200);
    QNetworkProxyFactory::setUseSystemConfiguration(previous);
}

TEST(TasksLeft, TheLimitOfTheControlGroupLessWhatItHasStarted) {
    // A file tree in the place of the control groups' mount, the limit set at the top of every
    // layout (the pids hierarchy, the unified one and the unified one mounted alone).
    struct Case {
        const char* name;
        const char* max;
        const char* current;
        std::optional<long> left;
    };
    const Case cases[] = {
        {"eight, six started", "8", "6", 2},
        {"all taken", "8", "9", 0},
        {"no limit", "max", "6", std::nullopt},
    };
    for (const Case& c : cases) {
        QTemporaryDir root;
        for (const char* top : {"", "/pids", "/unified"}) {
            const QString folder = root.path() + QLatin1String(top);
            ASSERT_TRUE(QDir().mkpath(folder));
            for (const auto& [file, text] : {std::pair{"/pids.max", c.max}, std::pair{"/pids.current", c.current}}) {
                QFile f(folder + QLatin1String(file));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(QByteArray(text) + '\n');
            }
        }
        EXPECT_EQ(platform::tasksLeft(QFile::encodeName(root.path()).constData()), c.left) << c.name;
    }
}
