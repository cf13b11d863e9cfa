#pragma once
// The download controls: ucAsyncDLHost, a list of download jobs unique by address and by local file
// name, and ucAsyncDLStripe, one job that fetches an address into a temporary file in the background
// and reports progress, completion or failure through its host's three signals. Plain QObjects: the
// message popup holds a host and draws its own progress box from Popup_Progress; the stripes
// themselves are never on screen.
#include <QFile>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>


class ucAsyncDLHost;

class ucAsyncDLStripe : public QObject {
    Q_OBJECT
  public:
    // The read status that means "end of the data reached".
    static constexpr int kEndOfData = 6;
    // Read option: fetch a fresh copy from the server, never a cached one.
    static constexpr int kFreshCopy = 16;
    // Bytes the network reply may hold before the stripe writes them to its file.
    static constexpr qint64 kReadBufferBytes = 1 << 20;

    ucAsyncDLStripe(ucAsyncDLHost* host, const QString& key);
    ~ucAsyncDLStripe() override; // ends the read without an event and deletes its temporary file

    // (Re)starts the job from the first byte.
    void DownloadFile(const QString& url, const QString& localFileName, int readOptions = kFreshCopy);
    // Hides the bar and ends the read; never fails.
    void CancelDownload();

    QString URL() const { return url_; }
    QString LocalFileName() const { return localFileName_; }
    QString Key() const { return objectName(); }
    bool Is_Running() const { return reply_ != nullptr; }
    // The temporary file of the running read; empty when none is open.
    QString Temp_File_Name() const { return temp_ ? temp_->fileName() : QString(); }

    // True when received bytes, or the length the server announces, exceed the size expected
    // (Download_Expected_Size); such a read is ended at once as a failure, holding no more.
    bool Over_Announced_Size(qint64 received) const;

  private:
    void onMetaData();
    void onReadyRead();
    void onProgress(qint64 received, qint64 total);
    void onFinished();
    void fail(int statusCode, const QString& status);
    void dropTemporaryFile();

    ucAsyncDLHost* host_;
    QString url_;
    QString localFileName_;
    QPointer<QNetworkReply> reply_;
    QFile* temp_ = nullptr;
    qint64 written_ = 0;
    bool writeFailed_ = false;
};

class ucAsyncDLHost : public QObject {
    Q_OBJECT
  public:
    // Error number of a duplicate job (the first number of the range components define).
    static constexpr long kDuplicateJobError = static_cast<long>(0x80040000u);
    // Width of the message popup's progress box (twips).
    static constexpr int kPopupBoxTwips = 5000;

    explicit ucAsyncDLHost(QObject* parent = nullptr);
    ~ucAsyncDLHost() override;

    // Adds a job and starts it. Raises AppError kDuplicateJobError when the local file name or the
    // address (tested in this order, letter case ignored) is already listed.
    void AddDownloadJob(const QString& url, const QString& localFileName);
    // Removes and destroys the stripe of that local file (letter case ignored); nothing when none.
    void RemoveByLocalFileName(const QString& localFileName);
    QString GetCtlKeyForURL(const QString& url) const;
    QString GetCtlKeyForLocalFileName(const QString& localFileName) const;
    // The stripe with that number (from 1); AppError when there is none.
    ucAsyncDLStripe* DownloadStripeByIndex(int idxOneBased) const;

    int Stripe_Count() const { return static_cast<int>(stripes_.size()); }
    // The scroll bar: enabled with at least one stripe, minimum 1, maximum the stripe count.
    bool VScroll_Enabled() const { return !stripes_.isEmpty(); }
    int VScroll_Max() const { return qMax(1, Stripe_Count()); }

    // The announced size the popup's bar and percentage are measured against (Download_Expected_Size).
    double Expected_Size() const;

    void RaiseDownloadProgress(ucAsyncDLStripe* sender, qint32 bytesRead, qint32 bytesTotal);
    void RaiseDownloadError(ucAsyncDLStripe* sender, qint32 statusCode, const QString& status);
    void RaiseDownloadComplete(ucAsyncDLStripe* sender, const QString& tmpFileName);
    // What a stripe writes into the popup's progress box: bar width (twips) and percentage text.
    void RaisePopupProgress(int barWidthTwips, const QString& percentText);

  signals:
    void DownloadProgress(ucAsyncDLStripe* Sender, qint32 BytesRead, qint32 BytesTotal);
    void DownloadError(ucAsyncDLStripe* Sender, qint32 StatusCode, const QString& Status);
    void DownloadComplete(ucAsyncDLStripe* Sender, const QString& TmpFileName);
    void Popup_Progress(int BarWidthTwips, const QString& PercentText);

  private:
    QList<ucAsyncDLStripe*> stripes_;
    qint64 jobCounter_ = 0;
};
