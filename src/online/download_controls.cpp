#include "online/download_controls.h"

#include "online/http.h"
#include "platform/app_error.h"
#include "store/state_update.h"

#include <QDir>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryFile>

// ---- ucAsyncDLStripe --------------------------------------------------------------------------------

ucAsyncDLStripe::ucAsyncDLStripe(ucAsyncDLHost* host, const QString& key) : QObject(host), host_(host) {
    setObjectName(key);
}

ucAsyncDLStripe::~ucAsyncDLStripe() { CancelDownload(); }

void ucAsyncDLStripe::DownloadFile(const QString& url, const QString& localFileName, int readOptions) {
    CancelDownload();
    url_ = url;
    localFileName_ = localFileName;
    written_ = 0;
    writeFailed_ = false;

    QNetworkReply* reply = Online::Current_Http().Send("GET", url, {}, {}, 30000, (readOptions & kFreshCopy) != 0);
    if (!reply) {
        // An address the program may not fetch (not https, malformed): reported like a failed read.
        fail(0, QStringLiteral("The address was refused."));
        return;
    }
    auto* temp = new QTemporaryFile(QDir::tempPath() + QStringLiteral("/vantorel-dl-XXXXXX"), this);
    temp->setAutoRemove(false);
    if (!temp->open()) {
        delete temp;
        reply->abort();
        reply->deleteLater();
        fail(0, QStringLiteral("The temporary file could not be created."));
        return;
    }
    temp_ = temp;
    reply_ = reply;
    // The body goes to the file as it arrives; the reply holds at most this much of it meanwhile.
    reply->setReadBufferSize(kReadBufferBytes);
    connect(reply, &QNetworkReply::metaDataChanged, this, &ucAsyncDLStripe::onMetaData);
    connect(reply, &QNetworkReply::readyRead, this, &ucAsyncDLStripe::onReadyRead);
    connect(reply, &QNetworkReply::finished, this, &ucAsyncDLStripe::onFinished);
}

void ucAsyncDLStripe::CancelDownload() {
    if (reply_) {
        QNetworkReply* reply = reply_;
        reply_ = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    dropTemporaryFile();
}

void ucAsyncDLStripe::dropTemporaryFile() {
    if (!temp_) return;
    const QString name = temp_->fileName();
    temp_->close();
    delete temp_;
    temp_ = nullptr;
    QFile::remove(name);
}

namespace {
const QString kTooLarge = QStringLiteral("More data arrived than the update list announced.");
} // namespace

bool ucAsyncDLStripe::Over_Announced_Size(qint64 received) const {
    const double expected = host_->Expected_Size();
    if (expected <= 0 || !reply_) return false;
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    return static_cast<double>(received) > expected ||
           (length.isValid() && static_cast<double>(length.toLongLong()) > expected);
}

void ucAsyncDLStripe::onMetaData() {
    if (!reply_) return;
    // A successful answer announcing more than expected ends before its body arrives.
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 200 && Over_Announced_Size(0)) fail(0, kTooLarge);
}

void ucAsyncDLStripe::onReadyRead() {
    if (!reply_ || !temp_) return;
    // Only the body of a successful answer goes into the file.
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray chunk = reply_->readAll();
    if (status != 200) return;
    if (chunk.isEmpty()) return;
    if (Over_Announced_Size(written_ + chunk.size())) return fail(0, kTooLarge);
    if (temp_->write(chunk) != chunk.size()) writeFailed_ = true;
    written_ += chunk.size();
    // Progress follows every arrival (Qt's own progress signal is throttled).
    onProgress(written_, reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong());
}

void ucAsyncDLStripe::onProgress(qint64 received, qint64 total) {
    if (!reply_) return;
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 0 && status != 200) return; // an error page is no progress
    if (total < 0) total = 0;
    host_->RaiseDownloadProgress(this, static_cast<qint32>(qMin<qint64>(received, INT32_MAX)),
                                 static_cast<qint32>(qMin<qint64>(total, INT32_MAX)));
    if (received > 0) {
        const double expected = host_->Expected_Size();
        if (expected > 0) {
            const double share = static_cast<double>(received) / expected;
            host_->RaisePopupProgress(static_cast<int>(share * ucAsyncDLHost::kPopupBoxTwips),
                                      QString::number(static_cast<qint64>(share * 100)) + QLatin1Char('%'));
        }
    }
}

void ucAsyncDLStripe::onFinished() {
    QNetworkReply* reply = reply_;
    if (!reply) return;
    QPointer<ucAsyncDLStripe> self(this);
    onReadyRead();
    if (!self || reply_ != reply) return; // the last bytes ended the job (too many of them)
    reply_ = nullptr;
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (reply->error() != QNetworkReply::NoError) {
        fail(status != 0 ? status : static_cast<int>(reply->error()), reply->errorString());
        return;
    }
    if (status != 200) {
        fail(status, QStringLiteral("HTTP status %1").arg(status));
        return;
    }
    if (written_ == 0 || writeFailed_ || (announced > 0 && written_ != announced) || !temp_->flush()) {
        fail(0, written_ == 0 ? QStringLiteral("No data was received.")
                              : QStringLiteral("The data did not arrive whole."));
        return;
    }
    const QString tmpName = temp_->fileName();
    temp_->close();
    delete temp_;
    temp_ = nullptr;
    const QString local = localFileName_;
    QPointer<ucAsyncDLHost> host(host_);
    host_->RaiseDownloadComplete(this, tmpName);
    // The owner takes the file while handling the event; whatever is left is not kept.
    if (QFile::exists(tmpName)) QFile::remove(tmpName);
    if (host) host->RemoveByLocalFileName(local);
}

void ucAsyncDLStripe::fail(int statusCode, const QString& status) {
    QPointer<ucAsyncDLStripe> self(this);
    host_->RaiseDownloadError(this, statusCode, status);
    if (self) CancelDownload();
}

// ---- ucAsyncDLHost ----------------------------------------------------------------------------------

ucAsyncDLHost::ucAsyncDLHost(QObject* parent) : QObject(parent) {}

ucAsyncDLHost::~ucAsyncDLHost() {
    // Destroying the host ends every read without an event.
    const auto stripes = stripes_;
    stripes_.clear();
    for (ucAsyncDLStripe* s : stripes) {
        s->CancelDownload();
        delete s;
    }
}

void ucAsyncDLHost::AddDownloadJob(const QString& url, const QString& localFileName) {
    ++jobCounter_;
    if (!GetCtlKeyForLocalFileName(localFileName).isEmpty())
        throw AppError(kDuplicateJobError, QStringLiteral("AddDownloadJob"),
                       QStringLiteral("We already have a Download with that LocalFilename in the List"));
    if (!GetCtlKeyForURL(url).isEmpty())
        throw AppError(kDuplicateJobError, QStringLiteral("AddDownloadJob"),
                       QStringLiteral("We already have a Download with that URL in the List"));
    auto* stripe = new ucAsyncDLStripe(this, QStringLiteral("K%1").arg(jobCounter_));
    stripes_.append(stripe);
    stripe->DownloadFile(url, localFileName, ucAsyncDLStripe::kFreshCopy);
}

void ucAsyncDLHost::RemoveByLocalFileName(const QString& localFileName) {
    for (int i = 0; i < stripes_.size(); ++i) {
        if (stripes_[i]->LocalFileName().compare(localFileName, Qt::CaseInsensitive) != 0) continue;
        ucAsyncDLStripe* stripe = stripes_.takeAt(i);
        stripe->CancelDownload();
        stripe->deleteLater(); // it may be on the call stack (its completion)
        return;
    }
}

QString ucAsyncDLHost::GetCtlKeyForURL(const QString& url) const {
    for (const ucAsyncDLStripe* s : stripes_)
        if (s->URL().compare(url, Qt::CaseInsensitive) == 0) return s->Key();
    return {};
}

QString ucAsyncDLHost::GetCtlKeyForLocalFileName(const QString& localFileName) const {
    for (const ucAsyncDLStripe* s : stripes_)
        if (s->LocalFileName().compare(localFileName, Qt::CaseInsensitive) == 0) return s->Key();
    return {};
}

namespace {
[[noreturn]] void noStripe(const QString& what) {
    throw AppError(9, what, QStringLiteral("Subscript out of range"));
}
} // namespace

ucAsyncDLStripe* ucAsyncDLHost::DownloadStripeByIndex(int idxOneBased) const {
    if (idxOneBased < 1 || idxOneBased > stripes_.size()) noStripe(QStringLiteral("DownloadStripeByIndex"));
    return stripes_[idxOneBased - 1];
}

double ucAsyncDLHost::Expected_Size() const {
    return G_Update.Download_Expected_Size;
}

void ucAsyncDLHost::RaiseDownloadProgress(ucAsyncDLStripe* sender, qint32 bytesRead, qint32 bytesTotal) {
    emit DownloadProgress(sender, bytesRead, bytesTotal);
}

void ucAsyncDLHost::RaiseDownloadError(ucAsyncDLStripe* sender, qint32 statusCode, const QString& status) {
    emit DownloadError(sender, statusCode, status);
}

void ucAsyncDLHost::RaiseDownloadComplete(ucAsyncDLStripe* sender, const QString& tmpFileName) {
    emit DownloadComplete(sender, tmpFileName);
}

void ucAsyncDLHost::RaisePopupProgress(int barWidthTwips, const QString& percentText) {
    emit Popup_Progress(barWidthTwips, percentText);
}
