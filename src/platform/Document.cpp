#include "platform/Document.h"

#include <QLabel>
#include <QPalette>

namespace tessar {

Document::Document(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Document::setParagraphs(const std::vector<Paragraph>& paragraphs)
{
    qDeleteAll(findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly));
    for (const Paragraph& p : paragraphs) {
        auto* label = new QLabel(p.text, this);
        label->setObjectName(QStringLiteral("Alinea"));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The screen shows the text in its own colours: the label is there for readers only.
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, Qt::transparent);
        label->setPalette(pal);
        label->setGeometry(p.rect);
        label->show();
    }
}

QString Document::text() const
{
    QStringList lines;
    for (const QLabel* label : findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        lines << label->text();
    return lines.join(QLatin1Char('\n'));
}

} // namespace tessar
