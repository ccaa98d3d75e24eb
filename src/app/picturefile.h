#pragma once

#include <QString>

class QLabel;

namespace mirvel {

// How a picture file fills its label.
enum class PictureFit {
  AsIs,       // the picture itself (a label with scaled contents stretches it)
  KeepAspect  // scaled smoothly into the label, keeping its proportions
};

// Shows the picture file in the label, or clears the label when the file is
// missing or unreadable. A label that is not on screen reads the file when it
// is next shown: pages the pupil does not see decode nothing (the start shows
// only the About page). The last call wins.
void ShowPictureFile(QLabel* label, const QString& path, PictureFit fit);

}  // namespace mirvel
