/*
 * Shows a picture file in a label. A visible label loads it at once. A hidden label gets a
 * PendingPicture child that watches the label's events and loads the file at the next Show. Each
 * label gets at most one such child, found again among its direct children. Any later call for the
 * same label drops or replaces the pending path, so an older file never overwrites a newer choice.
 */
#include "app/picturefile.h"

#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QPixmap>

namespace mirvel {
namespace {

// An unreadable file gives a null pixmap and clears the label. KeepAspect scales to the label's
// size at load time, so a label resized later keeps the old scale.
void Load(QLabel* label, const QString& path, PictureFit fit) {
  const QPixmap picture(path);
  if (picture.isNull()) {
    label->clear();
  } else if (fit == PictureFit::KeepAspect) {
    label->setPixmap(picture.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  } else {
    label->setPixmap(picture);
  }
}

// Holds the file a hidden label is to show and loads it at the label's next show.
class PendingPicture final : public QObject {
 public:
  explicit PendingPicture(QLabel* label) : QObject(label), label_(label) { label->installEventFilter(this); }

  // The label's pending picture; null when it never had one.
  static PendingPicture* Find(QLabel* label) {
    // Only direct children are searched, so a picture pending on a child label is never taken for
    // this label's own.
    return label->findChild<PendingPicture*>(QString(), Qt::FindDirectChildrenOnly);
  }
  static PendingPicture* Of(QLabel* label) {
    PendingPicture* p = Find(label);
    return p ? p : new PendingPicture(label);
  }

  void Set(const QString& path, PictureFit fit) {
    path_ = path;
    fit_ = fit;
    pending_ = true;
  }
  void Drop() { pending_ = false; }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // The flag is cleared before loading, so only the first Show after Set reads the file.
    // Returning false lets the label handle the event as usual.
    if (watched == label_ && event->type() == QEvent::Show && pending_) {
      pending_ = false;
      Load(label_, path_, fit_);
    }
    return false;
  }

 private:
  QLabel* label_;
  QString path_;
  PictureFit fit_ = PictureFit::AsIs;
  bool pending_ = false;
};

}  // namespace

void ShowPictureFile(QLabel* label, const QString& path, PictureFit fit) {
  if (!label) return;
  const bool missing = path.isEmpty() || !QFile::exists(path);
  // A missing file is cleared at once even on a hidden label, and the branch below also drops any
  // pending load.
  if (!missing && !label->isVisible()) {
    PendingPicture::Of(label)->Set(path, fit);
    return;
  }
  if (PendingPicture* p = PendingPicture::Find(label)) p->Drop();
  if (missing)
    label->clear();
  else
    Load(label, path, fit);
}

}  // namespace mirvel
