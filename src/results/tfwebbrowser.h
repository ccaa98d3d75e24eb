#pragma once

#include <QDialog>
#include <QString>
#include <QUrl>

class QLabel;
class QPushButton;
class QTextBrowser;
class QWidget;

namespace mirvel {

// The one viewer of every HTML document: a stored run report, the records
// page and the help pages. Its caption tells the mode; the top panel PTop
// (LMain, BBM) shows only in help mode. Links to local pages are followed
// inside the view; documents are decoded by the charset they declare.
class TFWebBrowser final : public QDialog {
  Q_OBJECT
 public:
  static const QString kReportCaption;   // "Výsledky cvičenia", the default
  static const QString kRecordsCaption;  // "Rekordy Mirvel"
  static const QString kHelpCaption;     // "Pomocník programu Mirvel"

  explicit TFWebBrowser(QWidget* parent = nullptr);

  // The page "Hlavné menu Pomocníka" (BBM) loads.
  void SetHelpIndex(const QString& path) { help_index_ = path; }
  // Loads a local HTML file into the view without showing the window; BBM
  // then shows exactly when the path does not contain "index.html". A file
  // that cannot be read leaves a message in the view instead.
  void Load(const QString& path);
  // The opener's sequence: caption, load, the 101 ms wait, shown modally,
  // then the caption back to "Výsledky cvičenia".
  void ShowDocument(const QString& caption, const QString& path);
  // Help mode on the given page.
  void ShowHelp(const QString& path) { ShowDocument(kHelpCaption, path); }

  // The path of the document in the view.
  const QString& CurrentPath() const { return current_path_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FollowLink(const QUrl& url);
  // sBitBtn2: the system print dialog, then the document on the chosen printer.
  void Print();

  QWidget* ptop_ = nullptr;
  QLabel* lmain_ = nullptr;
  QPushButton* bbm_ = nullptr;
  QTextBrowser* view_ = nullptr;
  QString help_index_;
  QString current_path_;
};

}  // namespace mirvel
