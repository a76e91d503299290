#pragma once

#include <QImage>
#include <QString>

namespace tessar {

// Reads a picture file (BMP or any format Qt reads). A missing, empty, corrupt or absurdly
// large file gives a null image, never a crash.
QImage readPicture(const QString& path);

// The program's own pictures, drawn in code so that nothing has to be shipped beside it.
namespace artwork {
QImage logo(); // the maker's logo, 240 x 160
QImage helpGlyph(); // 200 x 72, shown above the help button's empty caption
QImage startGlyph(); // the glyph of START buttons
QImage backGlyph(); // the glyph of the "previous input" buttons
QImage infoPicture(); // the small picture beside the advice to use pen and paper
QImage sadFace(); // feedback after a wrong answer
QImage smileFace(); // feedback after a right answer
QImage tangentPicture(); // tangent of an angle in a right triangle
} // namespace artwork

} // namespace tessar
