// The download host and its stripes: unique jobs, events, failures and cancelling.
#include "online/download_controls.h"
#include "online_fixture.h"
#include "platform/app_error.h"
#include "store/state_update.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Counts the emissions of one host signal.
struct Counter {
    int n = 0;
    int count() const { return n; }
};
// The counter is shared by the caller and the connected lambda, so it outlives the host. The
// cancel test needs that: it reads the counts after the host has been destroyed.
template <typename Signal>
std::shared_ptr<Counter> spy(ucAsyncDLHost* host, Signal signal) {
    auto c = std::make_shared<Counter>();
    QObject::connect(host, signal, [c] { ++c->n; });
    return c;
}

class DownloadControlsTest : public OnlineTest {
};

TEST_F(DownloadControlsTest, JobsAreUniqueByFileThenByAddress) {
    // Neither address is ever answered, so the first job stays in the list while the duplicates
    // are tried against it.
    LoopbackServer::Route silent;
    silent.noAnswer = true;
    server->set("/a", silent);
    server->set("/b", silent);
    ucAsyncDLHost host;
    EXPECT_FALSE(host.VScroll_Enabled());
    host.AddDownloadJob(server->base() + "/a", QStringLiteral("/tmp/one"));
    EXPECT_TRUE(host.VScroll_Enabled());
    EXPECT_EQ(host.VScroll_Max(), 1);
    struct Case {
        const char* name;
        QString url, file, message;
    };
    // Each row clashes in one respect only. The first has a new address and a file name that
    // differs just in case, so only the file check can refuse it; the second has a new file name
    // and an upper-cased scheme and host, so only the address check can.
    const Case cases[] = {
        {"same file in other case, new address", server->base() + "/b", QStringLiteral("/TMP/ONE"),
         QStringLiteral("We already have a Download with that LocalFilename in the List")},
        {"same address in other case", server->base().toUpper() + "/a", QStringLiteral("/tmp/two"),
         QStringLiteral("We already have a Download with that URL in the List")},
    };
    for (const Case& c : cases) {
        try {
            host.AddDownloadJob(c.url, c.file);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const AppError& e) {
            EXPECT_EQ(e.number, ucAsyncDLHost::kDuplicateJobError) << c.name;
            EXPECT_EQ(e.description, c.message) << c.name;
        }
    }
    EXPECT_EQ(host.Stripe_Count(), 1);
    host.AddDownloadJob(server->base() + "/b", QStringLiteral("/tmp/two"));
    // The key cannot be worked out from the index: this is the second stripe but the fourth call
    // to AddDownloadJob, and the two refused calls in between leave a gap after K1.
    EXPECT_EQ(host.DownloadStripeByIndex(2)->Key(), QStringLiteral("K4"));
    EXPECT_EQ(host.GetCtlKeyForLocalFileName(QStringLiteral("/tmp/ONE")), QStringLiteral("K1"));
    // Indexes start at 1, so with two stripes 3 is the first one out of range.
    EXPECT_THROW(host.DownloadStripeByIndex(3), AppError);
}

TEST_F(DownloadControlsTest, CompletionHandsOverTheTemporaryFileAndRemovesTheStripe) {
    const QByteArray data(200000, 'd');
    server->set("/data", 200, data);
    // The expected size equals the body that is served, which is why the last progress text has to
    // be exactly 100%.
    G_Update.Download_Expected_Size = data.size();
    ucAsyncDLHost host;
    QByteArray received;
    QString tmpName;
    QStringList percents;
    QObject::connect(&host, &ucAsyncDLHost::Popup_Progress, [&](int, const QString& p) { percents << p; });
    // The temporary file must be read inside this handler, since it is gone once the stripe has
    // been removed. A failed ASSERT here leaves only the lambda; received then stays empty and the
    // comparison below fails too.
    QObject::connect(&host, &ucAsyncDLHost::DownloadComplete, [&](ucAsyncDLStripe* s, const QString& tmp) {
        EXPECT_EQ(s->LocalFileName(), QStringLiteral("/tmp/x"));
        tmpName = tmp;
        QFile f(tmp);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        received = f.readAll();
    });
    auto errors = spy(&host, &ucAsyncDLHost::DownloadError);
    host.AddDownloadJob(server->base() + "/data", QStringLiteral("/tmp/x"));
    ASSERT_TRUE(waitFor([&] { return host.Stripe_Count() == 0; }));
    EXPECT_EQ(received, data);
    EXPECT_EQ(errors->count(), 0);
    ASSERT_FALSE(percents.isEmpty());
    EXPECT_EQ(percents.last(), QStringLiteral("100%"));
    EXPECT_FALSE(QFileInfo::exists(tmpName)); // not taken by the owner: not kept
}

TEST_F(DownloadControlsTest, ErrorStatusAndEmptyBodyAreErrorsNotCompletions) {
    server->set("/missing", 404, "not here");
    server->set("/empty", 200, "");
    // A fresh host for each route starts both counters and the stripe list from zero.
    for (const char* route : {"/missing", "/empty"}) {
        ucAsyncDLHost host;
        auto complete = spy(&host, &ucAsyncDLHost::DownloadComplete);
        auto errors = spy(&host, &ucAsyncDLHost::DownloadError);
        host.AddDownloadJob(server->base() + route, QStringLiteral("/tmp/y"));
        ASSERT_TRUE(waitFor([&] { return errors->count() > 0; })) << route;
        EXPECT_EQ(complete->count(), 0) << route;
        EXPECT_EQ(host.Stripe_Count(), 1) << route; // stays listed, can be restarted or removed
        EXPECT_FALSE(host.DownloadStripeByIndex(1)->Is_Running()) << route;
        EXPECT_TRUE(host.DownloadStripeByIndex(1)->Temp_File_Name().isEmpty()) << route;
    }
}

TEST_F(DownloadControlsTest, RefusedAddressIsReportedAsError) {
    // With plain loopback addresses disallowed, the error is raised before AddDownloadJob returns.
    // That is why the counter is connected first and no wait follows.
    Online::Set_Allow_Plain_Loopback(false);
    ucAsyncDLHost host;
    auto errors = spy(&host, &ucAsyncDLHost::DownloadError);
    host.AddDownloadJob(server->base() + "/data", QStringLiteral("/tmp/z"));
    EXPECT_EQ(errors->count(), 1);
    EXPECT_TRUE(server->requests.isEmpty());
}

TEST_F(DownloadControlsTest, CancelledDownloadRaisesNothingAndLeavesNoFile) {
    // The server sends the headers and a quarter of the body, 100000 of 400000 bytes, then falls
    // silent. The download is therefore under way, and cannot finish, when the host is destroyed.
    LoopbackServer::Route stall;
    stall.body = QByteArray(400000, 's');
    stall.stall = true;
    server->set("/slow", stall);
    G_Update.Download_Expected_Size = stall.body.size();
    const QString local = path(QStringLiteral("Vantorel.New"));
    auto host = std::make_unique<ucAsyncDLHost>();
    auto progress = spy(host.get(), &ucAsyncDLHost::DownloadProgress);
    auto complete = spy(host.get(), &ucAsyncDLHost::DownloadComplete);
    auto errors = spy(host.get(), &ucAsyncDLHost::DownloadError);
    host->AddDownloadJob(server->base() + "/slow", local);
    ASSERT_TRUE(waitFor([&] { return progress->count() > 0; })) << server->count("/slow") << " " << errors->count();

    ucAsyncDLStripe* stripe = host->DownloadStripeByIndex(1);
    EXPECT_TRUE(stripe->Is_Running());
    // Copied now because the stripe goes with the host; the name is needed afterwards to check
    // that the file has gone.
    const QString tmp = stripe->Temp_File_Name();
    ASSERT_TRUE(QFileInfo::exists(tmp));

    host.reset(); // the popup closes: host, stripe and read go
    // The condition never holds, so the wait runs its full time and gives any late signal the
    // chance to arrive before the counts are checked.
    waitFor([] { return false; }, 200);
    EXPECT_EQ(complete->count(), 0);
    EXPECT_EQ(errors->count(), 0);
    EXPECT_FALSE(QFileInfo::exists(local));
    EXPECT_FALSE(QFileInfo::exists(tmp));
}

} // namespace
