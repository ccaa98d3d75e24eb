#pragma once

#include <QString>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace mirvel {

// Attaches both database files of the data folder on a thread of its own
// while the main window is being built, so the engine is loaded and the files
// are open in it by the time Store::Open attaches them, which then only joins
// them. The attachments end when the object is destroyed, never before.
// Nothing is read or written; a file that cannot be attached is left to
// Store::Open to report. The lock directory must be prepared first.
class DatabaseWarmUp final {
 public:
  explicit DatabaseWarmUp(const QString& data_folder);
  ~DatabaseWarmUp();
  // Returns once both files are attached (or failed to attach).
  void WaitUntilAttached();
  DatabaseWarmUp(const DatabaseWarmUp&) = delete;
  DatabaseWarmUp& operator=(const DatabaseWarmUp&) = delete;

 private:
  void Run(const QString& data_folder);

  std::mutex mutex_;
  std::condition_variable released_;
  bool attached_ = false;
  bool release_ = false;
  std::thread thread_;
};

}  // namespace mirvel
