#pragma once
// The program-file download as the message popup runs it in download mode: one job in a download
// host, its progress written into the popup's progress box, and the
// outcome (the file moved from the temporary file to "Vantorel.New", or a failure) kept until the
// popup's timer ends the download with Update::Download_Done. Destroying it (with the popup) ends
// the job without any event.
#include "online/download_controls.h"
#include "online/update.h"

#include <QObject>

namespace Update {

class Program_Download : public QObject {
    Q_OBJECT
  public:
    explicit Program_Download(QObject* parent = nullptr);

    // Start_Update_Download: adds the one job (address, local file).
    void Start(const QString& url, const QString& localFile);
    bool Has_Ended() const { return ended_; }
    // Ends the job at once without any event (the popup was closed).
    void Abort();
    Download_Outcome Outcome() const { return outcome_; }

  signals:
    // The job has ended (completion or failure); the popup starts tmrDownloadDone.
    void Ended();
    // The popup's bar width (twips) and percentage text.
    void Progress(int BarWidthTwips, const QString& PercentText);

  private:
    void ucAsyncDLHost_DownloadComplete(ucAsyncDLStripe* sender, const QString& tmpFileName);
    void ucAsyncDLHost_DownloadError(ucAsyncDLStripe* sender, qint32 statusCode, const QString& status);

    ucAsyncDLHost* host_;
    Download_Outcome outcome_;
    bool ended_ = false;
};

} // namespace Update
