#include "printing/cups_queues.h"

#include <cups/cups.h>

namespace vernmark {
namespace {

// A queue's name splits at its first "/" into the CUPS destination and the
// instance.
struct QueueName {
  std::string destination;
  std::string instance;
};

QueueName SplitQueueName(const std::string& queue) {
  const std::size_t slash = queue.find('/');
  if (slash == std::string::npos) return {queue, ""};
  return {queue.substr(0, slash), queue.substr(slash + 1)};
}

std::string QueueNameOf(const cups_dest_t& dest) {
  std::string name = dest.name != nullptr ? dest.name : "";
  if (dest.instance != nullptr && dest.instance[0] != '\0')
    name += std::string("/") + dest.instance;
  return name;
}

const char* InstanceOrNull(const QueueName& name) {
  return name.instance.empty() ? nullptr : name.instance.c_str();
}

QueueOptions OptionsOf(const cups_dest_t& dest) {
  QueueOptions options;
  for (int i = 0; i < dest.num_options; ++i)
    options.emplace_back(dest.options[i].name, dest.options[i].value);
  return options;
}

// The destinations of CUPS with the user's options, freed on scope exit.
class Destinations {
 public:
  Destinations() { count_ = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests_); }
  ~Destinations() { cupsFreeDests(count_, dests_); }
  Destinations(const Destinations&) = delete;
  Destinations& operator=(const Destinations&) = delete;

  int count() const { return count_; }
  cups_dest_t* at(int i) const { return &dests_[i]; }
  cups_dest_t* find(const QueueName& name) const {
    return cupsGetDest(name.destination.c_str(), InstanceOrNull(name), count_, dests_);
  }
  cups_dest_t* dests() const { return dests_; }

 private:
  int count_ = 0;
  cups_dest_t* dests_ = nullptr;
};

}  // namespace

PrinterTable ReadCupsPrinterTable() {
  PrinterTable table;
  const Destinations destinations;
  for (int i = 0; i < destinations.count(); ++i) {
    const cups_dest_t& dest = *destinations.at(i);
    const std::string name = QueueNameOf(dest);
    const char* uri = cupsGetOption("device-uri", dest.num_options, dest.options);
    table.entries.push_back({name, kCupsDriver, uri != nullptr && uri[0] != '\0' ? uri : name});
    if (dest.is_default) table.defaultName = name;
  }
  table.entries.push_back(PdfFilePrinter());
  return table;
}

bool CupsPrinterSource::ReadPrinters(PrinterTable& table) {
  if (!read_) {
    table_ = ReadCupsPrinterTable();
    read_ = true;
  }
  table = table_;
  return true;
}

QueueOptions ReadQueueOptions(const std::string& queue) {
  const QueueName name = SplitQueueName(queue);
  cups_dest_t* dest =
      cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.destination.c_str(), InstanceOrNull(name));
  if (dest == nullptr) return {};
  QueueOptions options = OptionsOf(*dest);
  cupsFreeDests(1, dest);
  return options;
}

bool SaveQueueOptions(const std::string& queue, const QueueOptions& options) {
  const Destinations destinations;
  cups_dest_t* dest = destinations.find(SplitQueueName(queue));
  if (dest == nullptr) return false;
  for (const auto& [option, value] : options)
    dest->num_options =
        cupsAddOption(option.c_str(), value.c_str(), dest->num_options, &dest->options);
  return cupsSetDests2(CUPS_HTTP_DEFAULT, destinations.count(), destinations.dests()) == 0;
}

std::string OptionValue(const QueueOptions& options, const std::string& name) {
  for (const auto& [option, value] : options)
    if (option == name) return value;
  return "";
}

std::string LastCupsError() {
  const char* text = cupsLastErrorString();
  return text != nullptr && text[0] != '\0' ? text : "the printing system did not answer";
}

int SubmitPrintFile(const std::string& queue, const std::string& file, const std::string& title,
                    const QueueOptions& jobOptions, std::string& failure) {
  const QueueName name = SplitQueueName(queue);
  cups_option_t* options = nullptr;
  int count = 0;
  for (const auto& [option, value] : jobOptions)
    count = cupsAddOption(option.c_str(), value.c_str(), count, &options);
  for (const auto& [option, value] : ReadQueueOptions(queue)) {
    if (cupsGetOption(option.c_str(), count, options) == nullptr)
      count = cupsAddOption(option.c_str(), value.c_str(), count, &options);
  }
  const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, name.destination.c_str(), file.c_str(),
                                 title.c_str(), count, options);
  if (job <= 0) failure = LastCupsError();
  cupsFreeOptions(count, options);
  return job > 0 ? job : 0;
}

}  // namespace vernmark
