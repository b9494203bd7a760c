// What the print job needs of the window system and of the printer: the
// printer device that one job draws on, and the preview, the cancel box and
// the event pass around the job. The window program gives Qt versions of
// both; tests give recording fakes.
#pragma once

#include <memory>
#include <string>

#include "drawing/page_layout.h"
#include "drawing/report_device.h"

namespace vernmark {

// One job's printer. Texts are Windows-1252 bytes. A device that is
// released after StartDoc without EndDoc has had AbandonDoc.
class PrinterDevice : public ReportDevice {
 public:
  // The printable and the physical page size in device units.
  virtual PageSizes GetPageSizes() = 0;
  // Starts the job under the document name; false when the printer refuses.
  virtual bool StartDoc(const std::string& documentName) = 0;
  // Ends the job after its last page: only now does its output appear
  // (the job reaches the queue, the file takes its name). False when it
  // failed; the job is then abandoned.
  virtual bool EndDoc() = 0;
  // Abandons a started job: nothing of it is printed or left behind.
  virtual void AbandonDoc() = 0;
  // Why the job failed on the printer's side (its file could not be
  // written whole, the queue refused it), or empty when nothing failed
  // there.
  virtual std::string FailureReason() const = 0;
};

class PrintJobPlatform {
 public:
  virtual ~PrintJobPlatform() = default;
  // The choice of a printer (the printer selection dialog, owned by the
  // preview) and its device; nullptr when nothing is to be printed.
  virtual std::unique_ptr<PrinterDevice> SelectPrinter() = 0;
  // Repaints the preview at once.
  virtual void RepaintPreview() = 0;
  virtual void EnablePreview(bool enable) = 0;
  // Shows the cancel box with the text, modeless, owned by the preview;
  // false when it cannot be made.
  virtual bool CreateCancelBox(const std::string& text) = 0;
  virtual void DestroyCancelBox() = 0;
  // Handles every event that is waiting (the cancel box's clicks among
  // them) and returns.
  virtual void ProcessPendingEvents() = 0;
  // The text of the main window's title.
  virtual std::string DocumentName() = 0;
  // Tells the user that the job failed, and why (the printer's reason),
  // once the preview is usable again.
  virtual void ShowPrintFailure(const std::string& reason) = 0;
};

}  // namespace vernmark
