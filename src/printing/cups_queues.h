// The system's print queues, through the CUPS client library: the list of
// queues with the default one, the options a user keeps for a queue (where
// every program of the desktop finds them), and the sending of a finished
// job. A queue is named "name", or "name/instance" for an instance that a
// user made of it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "printing/printer_list.h"

namespace vernmark {

// Option names and values as CUPS takes them ("media" = "A4", ...).
using QueueOptions = std::vector<std::pair<std::string, std::string>>;

// The queues in the order CUPS gives them, then the built-in "PDF File".
// A queue's port is its device URI, or its name when CUPS does not tell
// it. With no CUPS server reachable the table holds "PDF File" alone.
PrinterTable ReadCupsPrinterTable();

// The printers of the system for one choice of a printer: read from CUPS
// once, on the first request, so that the list and the printer chosen
// from it stay the same table.
class CupsPrinterSource : public PrinterSource {
 public:
  bool ReadPrinters(PrinterTable& table) override;

 private:
  bool read_ = false;
  PrinterTable table_;
};

// The options in force for the queue: the server's defaults with the
// user's own on top. Empty when the queue is unknown.
QueueOptions ReadQueueOptions(const std::string& queue);

// Keeps the options for the queue among the user's own (lpoptions), so that
// later jobs and other programs use them. False when CUPS does not know the
// queue or the options cannot be written.
bool SaveQueueOptions(const std::string& queue, const QueueOptions& options);

// The value of an option, or empty.
std::string OptionValue(const QueueOptions& options, const std::string& name);

// Sends the finished file to the queue as one job with the title, with the
// job's own options over the queue's (as the lp command sends a file).
// The job's number, or 0 when CUPS refused it, with CUPS's reason in
// failure ("The printer or class is not accepting jobs.", ...).
int SubmitPrintFile(const std::string& queue, const std::string& file, const std::string& title,
                    const QueueOptions& jobOptions, std::string& failure);

// Why the last request to CUPS failed, as CUPS tells it.
std::string LastCupsError();

}  // namespace vernmark
