/*
 * Runs one download job through a host object and turns its completion or error signal into a
 * stored outcome. Whichever event comes first sets ended_, and later ones are dropped, so Ended is
 * emitted at most once.
 */
#include "online/program_download.h"

#include "platform/app_error.h"

namespace Update {

Program_Download::Program_Download(QObject* parent) : QObject(parent), host_(new ucAsyncDLHost(this)) {
    connect(host_, &ucAsyncDLHost::DownloadComplete, this, &Program_Download::ucAsyncDLHost_DownloadComplete);
    connect(host_, &ucAsyncDLHost::DownloadError, this, &Program_Download::ucAsyncDLHost_DownloadError);
    connect(host_, &ucAsyncDLHost::Popup_Progress, this, &Program_Download::Progress);
}

// A job that cannot be added takes the same path as a failed transfer. Ended is then emitted
// before Start returns, so connect to it before calling.
void Program_Download::Start(const QString& url, const QString& localFile) {
    try {
        host_->AddDownloadJob(url, localFile);
    } catch (const AppError&) {
        ucAsyncDLHost_DownloadError(nullptr, 0, QStringLiteral("The download could not be started."));
    }
}

// ended_ is set first, so any event raised while the jobs are removed changes no outcome and emits
// nothing.
void Program_Download::Abort() {
    ended_ = true;
    while (host_->Stripe_Count() > 0) host_->RemoveByLocalFileName(host_->DownloadStripeByIndex(1)->LocalFileName());
}

// The outcome is stored before Ended is emitted, so a slot can read Outcome at once.
void Program_Download::ucAsyncDLHost_DownloadComplete(ucAsyncDLStripe* sender, const QString& tmpFileName) {
    if (ended_) return;
    outcome_ = Download_Complete(sender->LocalFileName(), tmpFileName);
    ended_ = true;
    emit Ended();
}

void Program_Download::ucAsyncDLHost_DownloadError(ucAsyncDLStripe* sender, qint32, const QString&) {
    if (ended_) return;
    outcome_.Downloaded_File = sender ? sender->LocalFileName() : QString();
    outcome_.Download_Failed = true;
    ended_ = true;
    emit Ended();
}

} // namespace Update
