#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

namespace tessar {

// A paragraph of a document: its text and where it stands on the screen.
struct Paragraph {
    QString text;
    QRect rect;
};

// A text that its screen paints itself (a help page), offered to readers as a document of
// paragraphs, one after another, each at the place where the pupil sees it. It paints
// nothing and takes no clicks.
class Document : public QWidget {
    Q_OBJECT

public:
    explicit Document(QWidget* parent);

    void setParagraphs(const std::vector<Paragraph>& paragraphs);
    // The paragraphs' texts, one per line.
    QString text() const;
};

} // namespace tessar
