// Layout audit: every screen at five display sizes, in the states a pupil meets, shows every
// caption whole inside its control, no control over a label's text, and every board text inside
// its board. All faults are gathered and reported together, each with screen, size, state and
// control.
#include "app/Tessarmain.h"
#include "graphs/Grafiek1.h"
#include "lines/LijnHulp.h"
#include "lines/Lijnen1.h"
#include "math/kernel/Getallen.h"
#include "practice/GrafFouten.h"
#include "products/Merkwa1.h"
#include "support/Driver.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <QTimerEvent>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using namespace tessar;
using namespace tessar::test;

namespace {

// One row of the size table. `naam` reaches the fault lines through Keuring and `display` goes to
// the Driver. In the taakbalk row the third number of `display` is 738 against a height of 768; in
// the other rows the two are equal.
struct Maat {
    const char* naam;
    DisplayMetrics display;
};

// The widths 640 and 1920 are also tested in the test body to decide whether all demonstration
// steps are audited, so a change of the smallest or largest size must be made there too.
const Maat kMaten[] = {
    { "640x480", { 640, 480, 480 } },
    { "800x600", { 800, 600, 600 } },
    { "1024x768 taakbalk", { 1024, 768, 738 } },
    { "1366x768", { 1366, 768, 768 } },
    { "1920x1080", { 1920, 1080, 1080 } },
};

// A caption without its mnemonic marks, as it is drawn.
QString Getekend(const QString& tekst)
{
    // An ampersand is dropped and the character after it is kept whatever it is: "&Start" gives
    // "Start" and "A&&B" gives "A&B". An ampersand at the very end has nothing to mark and stays.
    QString uit;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        if (tekst[i] == QLatin1Char('&') && i + 1 < tekst.size())
            ++i;
        uit += tekst[i];
    }
    return uit;
}

QString Naam(const QWidget* w)
{
    // The name falls back from object name to quoted button text to class name. It is part of the
    // key under which a fault is stored, so a change here also changes which faults count as the
    // same.
    QString naam = w->objectName();
    if (naam.isEmpty()) {
        if (auto* b = qobject_cast<const QAbstractButton*>(w))
            naam = QStringLiteral("'%1'").arg(b->text().trimmed());
        else
            naam = QString::fromLatin1(w->metaObject()->className());
    }
    // The parent's name is put in front to tell apart controls with equal names. A parent that is
    // a window is left out, because the report already names the screen.
    if (const QWidget* p = w->parentWidget(); p && !p->isWindow() && !p->objectName().isEmpty())
        naam = p->objectName() + QLatin1Char('/') + naam;
    return naam;
}

QString Rect(const QRect& r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// True when `boven` is painted over `onder`: the first differing ancestor of `boven` comes
// later among its siblings than that of `onder`. Ancestors and descendants never cover.
bool LigtBoven(const QWidget* boven, const QWidget* onder)
{
    // Both chains run from the window down to the widget itself, so that equal indexes mean equal
    // depth and the common ancestors stand at the front.
    std::vector<const QWidget*> ketenB, ketenO;
    for (const QWidget* w = boven; w; w = w->isWindow() ? nullptr : w->parentWidget())
        ketenB.insert(ketenB.begin(), w);
    for (const QWidget* w = onder; w; w = w->isWindow() ? nullptr : w->parentWidget())
        ketenO.insert(ketenO.begin(), w);
    size_t i = 0;
    while (i < ketenB.size() && i < ketenO.size() && ketenB[i] == ketenO[i])
        ++i;
    // A chain used up entirely means that one widget is the other or holds it. An `i` of 0 means
    // that they share no window, so no order between them exists.
    if (i == ketenB.size() || i == ketenO.size() || i == 0)
        return false;
    const QObjectList& kinderen = ketenB[i - 1]->children();
    // Qt keeps the child list in stacking order and moves an entry when a widget is raised or
    // lowered, so a higher index is painted later.
    return kinderen.indexOf(ketenB[i]) > kinderen.indexOf(ketenO[i]);
}

// Gathers the faults of one display size over a whole run through the program. `keur` and
// `keurBorden` first set the screen and the state, and the private checks rely on both: they map
// coordinates to that screen and name the state in their reports.
class Keuring {
public:
    explicit Keuring(const char* maat)
        : maat_(QString::fromLatin1(maat))
    {
    }

    void keur(Driver& d, const QString& toestand)
    {
        // Pending events are handled before any geometry is read, so that the layout and painting
        // already asked for have taken place.
        Driver::processEvents();
        scherm_ = d.active();
        toestand_ = toestand;
        const auto alle = scherm_->findChildren<QWidget*>();
        // Hidden widgets and separate windows drop out here. The rest are descendants of the
        // screen, which `OpScherm` needs, and the same list serves as the set of possible covering
        // controls.
        std::vector<QWidget*> zichtbaar;
        for (QWidget* w : alle)
            if (w->isVisible() && !w->isWindow())
                zichtbaar.push_back(w);
        for (QWidget* w : zichtbaar)
            keurOpschrift(w, zichtbaar);
        for (QWidget* w : zichtbaar)
            if (auto* box = qobject_cast<PaintBox*>(w); box && box->source())
                keurBord(box, *box->source(), QStringLiteral("bord"), zichtbaar);
        for (QWidget* w : zichtbaar)
            if (auto* plaatje = qobject_cast<ImageBox*>(w);
                plaatje && w->objectName() == QLatin1String("KiesDemoImage"))
                keurSticker(d, plaatje);
    }

    // The boards only, for states that change nothing else.
    void keurBorden(Driver& d, const QString& toestand)
    {
        // The same start as `keur`, without the caption and sticker passes. This keeps the 150
        // ticks of the products chooser affordable.
        Driver::processEvents();
        scherm_ = d.active();
        toestand_ = toestand;
        std::vector<QWidget*> zichtbaar;
        for (QWidget* w : scherm_->findChildren<QWidget*>())
            if (w->isVisible() && !w->isWindow())
                zichtbaar.push_back(w);
        for (QWidget* w : zichtbaar)
            if (auto* box = qobject_cast<PaintBox*>(w); box && box->source())
                keurBord(box, *box->source(), QStringLiteral("bord"), zichtbaar);
    }

    std::string verslag() const
    {
        // The map is sorted by its key, so the lines come out grouped by screen and then by
        // control, not in the order in which the faults were found.
        std::string uit;
        for (const auto& [sleutel, wat] : fouten_)
            uit += wat.toStdString() + "\n";
        return uit;
    }
    size_t aantal() const { return fouten_.size(); }

private:
    // One report per fault (screen, control, kind); the state where it was first seen.
    void fout(const QWidget* w, const QString& soort, const QString& tekst, const QString& detail)
    {
        // State and detail are left out of the key on purpose: a caption that fails in ten states
        // is one fault. The text is in it, so two bad texts on one board remain two faults.
        const QString sleutel = scherm_->objectName() + QLatin1Char('|') + Naam(w) + QLatin1Char('|') + soort
            + QLatin1Char('|') + tekst;
        if (fouten_.count(sleutel))
            return;
        fouten_[sleutel] = QStringLiteral("[%1] %2, %3: %4 %5: %6")
                               .arg(maat_, scherm_->objectName(), toestand_, Naam(w), soort)
                               .arg(detail);
    }

    // The rectangles of the runs of non-blank characters of a one-line text drawn in `vak`.
    static std::vector<QRect> Stukken(const QFontMetrics& fm, const QString& tekst, const QRect& vak)
    {
        // For "a  bc" this gives two rectangles, from the characters 0 to 1 and 3 to 5. A text of
        // blanks gives an empty list.
        std::vector<QRect> uit;
        for (qsizetype i = 0; i < tekst.size();) {
            if (tekst[i].isSpace()) {
                ++i;
                continue;
            }
            qsizetype j = i;
            while (j < tekst.size() && !tekst[j].isSpace())
                ++j;
            // The start is the width of all that stands before the run, blanks included. The width
            // of `vak` is never used, so a text too long for it is still measured at full length.
            const int x = vak.x() + fm.horizontalAdvance(tekst.left(i));
            uit.emplace_back(x, vak.y(), fm.horizontalAdvance(tekst.mid(i, j - i)), vak.height());
            i = j;
        }
        return uit;
    }

    static QRect Omvat(const std::vector<QRect>& stukken)
    {
        // A null rectangle united with another gives that other, so the first piece sets the
        // start. An empty list gives a null rectangle; `keurOpschrift` returns before that can
        // happen.
        QRect r;
        for (const QRect& s : stukken)
            r = r.united(s);
        return r;
    }

    // What the caption of `w` shows: its runs of characters (in w's coordinates) and the
    // rectangle they must stay in. Returns false when `w` shows no caption.
    static bool Opschrift(QWidget* w, QString& tekst, std::vector<QRect>& stukken, QRect& ruimte)
    {
        // All measures use the widget's own font and style. An ImageBox is turned away before the
        // other casts are tried, so it counts as having no caption even where one of those would
        // match.
        const QFontMetrics fm(w->font());
        QStyle* stijl = w->style();
        if (qobject_cast<ImageBox*>(w))
            return false;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            tekst = label->text();
            // A label set to rich text is passed over, since the font metrics would measure its
            // tags as if they were characters.
            if (tekst.trimmed().isEmpty() || label->textFormat() == Qt::RichText)
                return false;
            ruimte = label->contentsRect();
            const int m = label->margin();
            // `contentsRect` already leaves out the frame and the contents margins. The label's
            // own margin comes off as well, because the text is laid out inside it.
            ruimte.adjust(m, m, -m, -m);
            const Qt::Alignment uitlijning
                = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
            if (label->wordWrap()) {
                // With wrapping on, too much text shows as height: the measured rectangle grows by
                // a line at a time and ends up taller than `ruimte`.
                QRect vorm = fm.boundingRect(ruimte, int(uitlijning | Qt::TextWordWrap), tekst);
                // A word longer than the line breaks nowhere: it is as wide as itself.
                for (const QString& woord : tekst.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    vorm.setWidth(std::max(vorm.width(), fm.horizontalAdvance(woord)));
                // A wrapped text is one piece, so the blanks inside it count as text when covering
                // controls are looked for.
                stukken = { QStyle::alignedRect(label->layoutDirection(), uitlijning, vorm.size(), ruimte) };
            } else {
                // `alignedRect` does not shrink the text to the room. A text 120 wide centred in a
                // room of 100 starts 10 to the left of it, and that overhang is what the later
                // check finds.
                stukken = Stukken(fm, tekst,
                    QStyle::alignedRect(label->layoutDirection(), uitlijning, fm.size(0, tekst), ruimte));
            }
            return true;
        }
        // `knop` is null for a radio button, and `vink` uses that to choose between the two sets
        // of style elements. The text handling is shared.
        if (auto* knop = qobject_cast<QCheckBox*>(w); knop || qobject_cast<QRadioButton*>(w)) {
            auto* b = static_cast<QAbstractButton*>(w);
            tekst = Getekend(b->text());
            if (tekst.trimmed().isEmpty())
                return false;
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.text = b->text();
            opt.iconSize = b->iconSize();
            const bool vink = knop != nullptr;
            // The style places the text after its indicator, whatever size that has.
            ruimte = stijl->subElementRect(
                vink ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, b);
            const QRect indicator = stijl->subElementRect(
                vink ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &opt, b);
            // A style may place the contents rectangle partly outside the button, where nothing is
            // painted, so only the part inside the button counts as room.
            ruimte = ruimte.intersected(b->rect());
            // An indicator that sticks out of the button is a fault as well. A room without height
            // can hold no text, so the caption is then reported as not fitting.
            if (!b->rect().contains(indicator))
                ruimte.setHeight(0);
            // The height is that of the font, not of the room. In a room that is too low the text
            // sticks out above and below and fails the check.
            const QRect vak = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignLeft | Qt::AlignVCenter,
                QSize(fm.horizontalAdvance(tekst), fm.height()), ruimte);
            stukken = Stukken(fm, tekst, vak);
            return true;
        }
        if (auto* knop = qobject_cast<QPushButton*>(w)) {
            tekst = Getekend(knop->text()).trimmed();
            if (tekst.isEmpty())
                return false;
            QStyleOptionButton opt;
            opt.initFrom(knop);
            opt.text = knop->text();
            ruimte = stijl->subElementRect(QStyle::SE_PushButtonContents, &opt, knop);
            // The text keeps the style's button margin from the bevel on either side.
            const int marge = stijl->pixelMetric(QStyle::PM_ButtonMargin, &opt, knop) / 2;
            ruimte.adjust(marge, 0, -marge, 0);
            // One rectangle is enough for a push button: only labels have their pieces tried one
            // by one against covering controls.
            stukken = { QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, fm.size(0, tekst), ruimte) };
            return true;
        }
        if (auto* knop = qobject_cast<QToolButton*>(w)) {
            tekst = Getekend(knop->text()).trimmed();
            if (tekst.isEmpty() || knop->toolButtonStyle() == Qt::ToolButtonIconOnly)
                return false;
            const int rand = stijl->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, knop);
            ruimte = knop->rect().adjusted(rand, rand, -rand, -rand);
            const QSize tekstMaat = fm.size(0, tekst);
            // Text under an icon needs the height of both: with an icon 32 high and text 13 high,
            // 45 must fit between the frame edges. A button without an icon needs the text height
            // alone.
            int hoogte = tekstMaat.height();
            if (knop->toolButtonStyle() == Qt::ToolButtonTextUnderIcon && !knop->icon().isNull())
                hoogte += knop->iconSize().height();
            stukken = { QStyle::alignedRect(
                Qt::LeftToRight, Qt::AlignCenter, QSize(tekstMaat.width(), hoogte), ruimte) };
            return true;
        }
        if (auto* groep = qobject_cast<QGroupBox*>(w)) {
            tekst = groep->title();
            if (tekst.trimmed().isEmpty())
                return false;
            // The option is filled with title, alignment and parts because the style works out the
            // place of the title from these, not from the widget alone.
            QStyleOptionGroupBox opt;
            opt.initFrom(groep);
            opt.text = tekst;
            opt.lineWidth = 1;
            opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            opt.textAlignment = groep->alignment();
            const QRect label
                = stijl->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, groep);
            ruimte = groep->rect();
            // Only the corner that the style gives is used. The width may be 0 because `Stukken`
            // measures the title itself, so a title longer than the style's label area is still
            // seen at full length.
            stukken = Stukken(fm, Getekend(tekst), QRect(label.topLeft(), QSize(0, fm.height())));
            return true;
        }
        if (auto* paneel = qobject_cast<Panel*>(w)) {
            tekst = paneel->caption();
            if (tekst.trimmed().isEmpty())
                return false;
            ruimte = paneel->contentsRect();
            stukken = Stukken(
                fm, tekst, QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, fm.size(0, tekst), ruimte));
            return true;
        }
        return false;
    }

    QRect OpScherm(const QWidget* w, const QRect& r) const
    {
        // The size stays the same, as only the origin moves. `w` must be the screen or lie inside
        // it, which holds for the widgets in the visible list and for their parents up to the
        // screen.
        return QRect(w->mapTo(scherm_, r.topLeft()), r.size());
    }

    // Controls painted over `onder` that hide part of `tekst` (screen coordinates); a control
    // that covers the whole of `heel` hides it on purpose and does not count.
    std::vector<QWidget*> Bedekkers(const QWidget* onder, const QRect& tekst, const QRect& heel,
        const std::vector<QWidget*>& zichtbaar) const
    {
        // `heel` is the whole label text or the whole board, while `tekst` is the piece under
        // test. The result may hold several controls for one piece, and each becomes a fault of
        // its own.
        std::vector<QWidget*> uit;
        for (QWidget* ander : zichtbaar) {
            // The choosers' sticker wanders over the plane by design.
            if (ander == onder || ander->objectName() == QLatin1String("KiesDemoImage")
                || !LigtBoven(ander, onder))
                continue;
            const QRect r = OpScherm(ander, ander->rect());
            if (!r.intersects(tekst) || r.contains(heel))
                continue;
            // A control over most of a board hides it on purpose, with what it holds (its edges
            // are checked apart).
            if (qobject_cast<const PaintBox*>(onder)) {
                bool bewust = false;
                for (const QWidget* a = ander; a && a != scherm_; a = a->parentWidget()) {
                    const QRect samen = OpScherm(a, a->rect()).intersected(heel);
                    // Twice the overlap is compared with the whole, so no half is rounded away and
                    // exactly half is not most: on a board of 100x100 an overlap of 50x100 gives
                    // 10000 > 10000, which is false. The product is taken in 64 bits.
                    bewust = bewust
                        || 2LL * samen.width() * samen.height() > (long long)heel.width() * heel.height();
                }
                if (bewust)
                    continue;
            }
            uit.push_back(ander);
        }
        return uit;
    }

    void keurOpschrift(QWidget* w, const std::vector<QWidget*>& zichtbaar)
    {
        // The checks run from the inside out: the room within the control, then the edges of the
        // ancestors, then, for labels, the controls on top.
        QString tekst;
        std::vector<QRect> stukken;
        QRect ruimte;
        if (!Opschrift(w, tekst, stukken, ruimte) || stukken.empty())
            return;
        // Blanks at the start and end of the text fall outside this rectangle, those between words
        // inside it. Spaces used as padding therefore cause no fault.
        const QRect nodig = Omvat(stukken);
        if (!ruimte.contains(nodig))
            fout(w, QStringLiteral("past niet"), tekst,
                QStringLiteral("\"%1\" needs %2, has %3").arg(tekst, Rect(nodig), Rect(ruimte)));
        // Cut by an ancestor's edge.
        const QRect opScherm = OpScherm(w, nodig);
        // The walk includes the screen itself and then stops. The first ancestor that cuts the
        // text is reported and ends it, so one caption is not blamed on the whole chain.
        for (QWidget* p = w->parentWidget(); p; p = p == scherm_ ? nullptr : p->parentWidget()) {
            const QRect binnen = OpScherm(p, p->rect());
            if (!binnen.contains(opScherm)) {
                fout(w, QStringLiteral("afgesneden door ") + Naam(p), tekst,
                    QStringLiteral("\"%1\" at %2, parent %3").arg(tekst, Rect(opScherm), Rect(binnen)));
                break;
            }
        }
        if (!qobject_cast<QLabel*>(w))
            return;
        // A label that the controls above hide together is hidden on purpose.
        QRegion boven;
        // The covering rectangles are joined before they are judged: two panels that each hide
        // half of a label hide it together, although neither contains it.
        for (QWidget* ander : zichtbaar)
            if (ander != w && LigtBoven(ander, w))
                boven += OpScherm(ander, ander->rect());
        if (QRegion(opScherm).subtracted(boven).isEmpty())
            return;
        // Controls painted over the label's characters (its blanks may hold fields).
        for (const QRect& stuk : stukken)
            for (QWidget* ander : Bedekkers(w, OpScherm(w, stuk), opScherm, zichtbaar))
                fout(w, QStringLiteral("bedekt door ") + Naam(ander), tekst,
                    QStringLiteral("\"%1\" at %2, control at %3")
                        .arg(tekst, Rect(OpScherm(w, stuk)), Rect(OpScherm(ander, ander->rect()))));
    }

    // The ink of a logged text: its glyphs without the blanks and the line's leading.
    static QRect Inkt(const TextEntry& t, const QString& familie)
    {
        Font f { familie, t.pixelSize, t.bold, t.italic };
        const QFontMetrics fm(toQFont(f));
        // The font's rectangle is measured from the baseline, with the glyph tops at negative y.
        // Adding the ascent moves it to the line: at y 100 with ascent 12, a top of -9 becomes
        // 103.
        QRect inkt = fm.tightBoundingRect(t.text);
        inkt.translate(t.rect.x(), t.rect.y() + fm.ascent());
        return inkt;
    }

    void keurBord(
        PaintBox* box, const Bitmap& bord, const QString& wat, const std::vector<QWidget*>& zichtbaar)
    {
        // Two coordinate systems meet here. Ink, `binnen` and `zicht` are in bitmap coordinates;
        // controls and covers are on the screen. Adding the box's offset and then calling
        // `OpScherm` leads from the first to the second.
        const QRect binnen(0, 0, bord.width(), bord.height());
        // What of the bitmap the box shows on the screen, in bitmap coordinates.
        QRect zicht = QRect(QPoint(), box->size()).translated(-box->offset()).intersected(binnen);
        for (QWidget* p = box->parentWidget(); p; p = p == scherm_ ? nullptr : p->parentWidget()) {
            // `o` is where the bitmap's corner lies in this ancestor. A box at x 30 with offset
            // -10 gives 20, so an ancestor 200 wide leaves the bitmap columns -20 to 179 in view
            // before the cut with what was visible already.
            const QPoint o = box->mapTo(p, QPoint()) + box->offset();
            zicht = zicht.intersected(QRect(QPoint(), p->size()).translated(-o));
        }
        const QRect heelBord = OpScherm(box, box->rect());
        // A control that hides most of the drawn board is meant to hide all of it: a strip of the
        // board beside it shows what was drawn before.
        const QRect getekend = OpScherm(box, zicht.translated(box->offset()));
        for (QWidget* ander : zichtbaar) {
            if (ander == box || !LigtBoven(ander, box))
                continue;
            // The measure is the drawn part in view, not the whole box. When nothing of the board
            // is in view both sides are 0 and the control is skipped.
            const QRect r = OpScherm(ander, ander->rect());
            const QRect samen = r.intersected(getekend);
            if (2LL * samen.width() * samen.height() <= (long long)getekend.width() * getekend.height())
                continue;
            // With a board drawn 400 wide and a control over 390 of it at full height, a strip 10
            // wide remains and is reported. A control that covers the drawn part entirely leaves
            // an empty region.
            const QRegion rest = QRegion(getekend).subtracted(QRegion(r));
            if (!rest.isEmpty())
                fout(box, wat + QStringLiteral(" steekt uit naast ") + Naam(ander), QString(),
                    QStringLiteral("board drawn at %1, control at %2, uncovered %3")
                        .arg(Rect(getekend), Rect(r), Rect(rest.boundingRect())));
        }
        // Controls that hide most of the board hide it on purpose.
        QRegion verborgen;
        // Here the measure is the whole box. The full rectangles of these controls are added up,
        // and text that lies wholly under them is left out of the checks below.
        for (QWidget* ander : zichtbaar)
            if (ander != box && LigtBoven(ander, box)) {
                const QRect r = OpScherm(ander, ander->rect());
                const QRect samen = r.intersected(heelBord);
                if (2LL * samen.width() * samen.height() > (long long)heelBord.width() * heelBord.height())
                    verborgen += r;
            }
        const auto& teksten = bord.texts();
        // Both lists run parallel to `teksten`. Blank texts also get an entry, marked as not seen,
        // so that one index fits all three.
        std::vector<QRect> inkten;
        std::vector<bool> gezien;
        for (const TextEntry& t : teksten) {
            inkten.push_back(Inkt(t, bord.font.name));
            // A text counts as seen as soon as some part of its ink lies outside the hidden
            // region, so a text half under a large panel is still checked.
            gezien.push_back(!t.text.trimmed().isEmpty()
                && !QRegion(OpScherm(box, inkten.back().translated(box->offset())))
                        .subtracted(verborgen)
                        .isEmpty());
        }
        for (size_t i = 0; i < teksten.size(); ++i) {
            const TextEntry& t = teksten[i];
            if (!gezien[i])
                continue;
            const QRect& inkt = inkten[i];
            // Ink outside the bitmap is also outside the part in view. The `else` keeps this to
            // one report, with the bitmap's edge as the first cause.
            if (!binnen.contains(inkt))
                fout(box, wat + QStringLiteral(" buiten de rand"), t.text,
                    QStringLiteral("\"%1\" ink %2, bitmap %3").arg(t.text, Rect(inkt), Rect(binnen)));
            else if (!zicht.contains(inkt))
                fout(box, wat + QStringLiteral(" afgesneden"), t.text,
                    QStringLiteral("\"%1\" ink %2, shown %3").arg(t.text, Rect(inkt), Rect(zicht)));
            const QRect opScherm = OpScherm(box, inkt.translated(box->offset()));
            for (QWidget* ander : Bedekkers(box, opScherm, heelBord, zichtbaar))
                fout(box, wat + QStringLiteral(" bedekt door ") + Naam(ander), t.text,
                    QStringLiteral("\"%1\" at %2, control at %3")
                        .arg(t.text, Rect(opScherm), Rect(OpScherm(ander, ander->rect()))));
            // The products demonstration's idle formulas pile up over each other by design.
            const bool stapel = scherm_->objectName() == QLatin1String("ProdScherm1")
                && static_cast<TProdScherm1*>(scherm_)->KiezerZichtbaar();
            // Starting after `i` takes each pair once and never compares a text with itself.
            for (size_t j = i + 1; j < teksten.size() && !stapel; ++j) {
                const TextEntry& o = teksten[j];
                // The same text logged again at the same place is a redraw, not a clash, and gives
                // the same picture.
                if (!gezien[j] || (o.text == t.text && o.rect == t.rect))
                    continue;
                const QRect samen = inkt.intersected(inkten[j]);
                // An overlap of one pixel in either direction is let pass, since neighbouring
                // glyph boxes may touch: 1x10 is accepted, 2x2 is reported.
                if (samen.width() > 1 && samen.height() > 1)
                    fout(box, wat + QStringLiteral(" tekst over tekst"), t.text + QLatin1Char('|') + o.text,
                        QStringLiteral("\"%1\" at %2 and \"%3\" at %4")
                            .arg(t.text, Rect(t.rect), o.text, Rect(o.rect)));
            }
        }
    }

    void keurSticker(Driver& d, ImageBox* plaatje)
    {
        // The texts come from the sticker bitmap in the start data; the image on the screen serves
        // only to name the fault. Covering is not tested, only the sticker's own edge.
        const Bitmap& sticker = d.prog().Startgegevens().KiesDemoSticker();
        const QRect binnen(0, 0, sticker.width(), sticker.height());
        for (const TextEntry& t : sticker.texts())
            if (const QRect inkt = Inkt(t, sticker.font.name); !binnen.contains(inkt))
                fout(plaatje, QStringLiteral("sticker buiten de rand"), t.text,
                    QStringLiteral("\"%1\" ink %2, sticker %3").arg(t.text, Rect(inkt), Rect(binnen)));
    }

    QString maat_;
    // The screen is borrowed and set anew at each audit. It may be gone when the report is read,
    // which is why `verslag` uses the stored strings alone.
    Screen* scherm_ = nullptr;
    QString toestand_;
    std::map<QString, QString> fouten_;
};

// The timers of the active screen: its children and the products demonstration's own.
std::vector<QTimer*> Timers(Driver& d)
{
    std::vector<QTimer*> uit;
    for (QTimer* t : d.active()->findChildren<QTimer*>())
        uit.push_back(t);
    if (d.active() == &d.prog().ProdScherm1())
        uit.push_back(&d.prog().ProdScherm1().ProdTimer);
    return uit;
}

void Tik(Driver& d)
{
    // Sending the event directly makes a timer fire at once, without waiting for its interval. The
    // active state is read just before each send, so a timer that an earlier one stopped in the
    // same tick does not fire.
    for (QTimer* t : Timers(d))
        if (t->isActive()) {
            QTimerEvent e(t->timerId());
            QCoreApplication::sendEvent(t, &e);
        }
    Driver::processEvents();
}

bool Zichtbaar(Driver& d, const QString& naam)
{
    // A control that does not exist gives false, just like one that is hidden or disabled, so
    // callers can ask for names that occur in some states only.
    QWidget* w = d.find(naam);
    return w && w->isVisible() && w->isEnabled();
}

// Ticks every theme box of a practice screen off except `thema`.
void KiesAlleen(Driver& d, int thema, int aantal)
{
    // A box is clicked only when its state is wrong, because a click toggles it. For theme 3 a
    // ticked box 1 goes off and an unticked box 3 goes on. Numbers without a box are skipped.
    for (int t = 1; t <= aantal; ++t)
        if (auto* box = d.find<QCheckBox>(QStringLiteral("CheckBox%1").arg(t));
            box && box->isChecked() != (t == thema))
            d.click(box);
}

// A wrong answer the field takes: a number far off, else a sign.
void FoutAntwoord(Driver& d, bool lijnen)
{
    // The qualified call reaches the one-argument helper in `tessar::test`, which chooses the
    // answer from the current item, and not this function.
    if (lijnen) {
        d.typeEnter(QStringLiteral("InvoerVeld"), tessar::test::FoutAntwoord(d));
        d.takeMessages();
        return;
    }
    // A message after an attempt counts as a refusal and leads to the next one. The first answer
    // that is taken in silence ends the loop, so at most one wrong answer is given.
    for (const char* poging : { "9", "3", "<" }) {
        d.typeEnter(QStringLiteral("InvoerVeld"), QString::fromLatin1(poging));
        if (d.takeMessages().empty())
            return;
    }
}

// One practice screen: opening state, then per theme START, an item, a first wrong attempt and
// the judged item.
void Oefenscherm(Driver& d, Keuring& k, const char* knop, int themas, bool lijnen)
{
    // The screen is entered from the opening screen and must be left for it again, since the next
    // caller looks for its own button there.
    d.click(QString::fromLatin1(knop));
    k.keur(d, QStringLiteral("opening"));
    for (int t = 1; t <= themas; ++t) {
        const QString thema = QStringLiteral("thema %1").arg(t);
        KiesAlleen(d, t, themas);
        k.keur(d, thema + QStringLiteral(" aangevinkt"));
        d.click(QStringLiteral("StartButton"));
        // Items with several inputs: each input is a state of its own.
        for (int invoer = 0; invoer < 4 && Zichtbaar(d, QStringLiteral("InvoerVeld")); ++invoer) {
            // At most four inputs are walked through, with up to two wrong answers each. The loop
            // ends earlier when the field is hidden or disabled.
            k.keur(d, thema + QStringLiteral(" item"));
            FoutAntwoord(d, lijnen);
            k.keur(d, thema + QStringLiteral(" eerste fout"));
            // The item may be closed after one mistake. Without this test the second answer would
            // be typed into a field that takes no input.
            if (!Zichtbaar(d, QStringLiteral("InvoerVeld")))
                break;
            FoutAntwoord(d, lijnen);
        }
        k.keur(d, thema + QStringLiteral(" beoordeeld"));
        // This click ends the theme so that the boxes can be set for the next one. The click after
        // the loop leaves the practice screen.
        d.click(QStringLiteral("Eind"));
    }
    d.click(QStringLiteral("Eind"));
}

// Graphs practice with named mistakes, for every kind: two hints under a first wrong attempt
// (the sign of p and of the second input, where it is not 0), and the worked answer naming them.
void Grafiekhints(Driver& d, Keuring& k)
{
    d.click(QStringLiteral("GrafOefButton"));
    for (int t = 1; t <= kAantalSoorten; ++t) {
        const QString thema = QStringLiteral("thema %1").arg(t);
        KiesAlleen(d, t, kAantalSoorten);
        d.click(QStringLiteral("StartButton"));
        for (int poging = 0; poging < 2; ++poging) {
            // The exercise is fetched again in each round, and the right answers are computed from
            // it, so that the mistakes made are known exactly.
            const TGrafOpgave& o = d.prog().GrafScherm().Opgave;
            std::vector<double> v = GrafFouten().Antwoord(o);
            v[1] = -v[1];
            // The size is tested before the third question is read. With three inputs of which the
            // last asks for p, the answers 2, -3, 4 become 2, 3, -4; in other cases 2, -3 becomes
            // -2, 3. At least two answers are needed.
            v[o.Vragen.size() == 3 && o.Vragen[2].Prompt == "p =" ? 2 : 0] *= -1;
            for (double x : v)
                d.typeEnter(QStringLiteral("InvoerVeld"), QString::fromStdString(KortsteDecimaal(x)));
            k.keur(
                d, thema + (poging == 0 ? QStringLiteral(" hint") : QStringLiteral(" uitwerking met fout")));
            // The button leads from the hint to the second attempt. After the second round the
            // worked answer must stay on the screen, so there it is not pressed.
            if (poging == 0)
                d.click(QStringLiteral("ContinueButton"));
        }
        d.click(QStringLiteral("Eind"));
    }
    d.click(QStringLiteral("Eind"));
}

// Values that every demonstration field takes.
const std::map<QString, QString> kInvoer {
    { "AxEdit", "2" },
    { "AyEdit", "1" },
    { "BxEdit", "-3" },
    { "ByEdit", "4" },
    { "RcEdit", "3/4" },
    { "RCInput", "-1/2" },
    { "AxInput", "-2" },
    { "AyInput", "3" },
    { "RCEdit", "2" },
    { "aEdit", "-1 1/2" },
    { "bEdit", "3" },
};

void VulVelden(Driver& d)
{
    // Fields that are hidden, disabled or already filled with the value are left alone, so calling
    // this before each step types nothing twice. Messages raised by the typing are taken away at
    // once.
    for (const auto& [veld, waarde] : kInvoer)
        if (auto* e = d.find<QLineEdit>(veld); e && e->isVisible() && e->isEnabled() && e->text() != waarde) {
            d.type(veld, waarde);
            d.takeMessages();
        }
}

// Steps a demonstration with Doorgaan (or its timer) until it stops, auditing each step at the
// sizes that audit every step, the first and last steps elsewhere.
void Demonstratie(
    Driver& d, Keuring& k, const QString& naam, const QString& stapKnop, bool elkeStap, int grens = 60)
{
    // The screen is remembered because a demonstration may close itself. The steps and audits
    // after that would otherwise act on another screen under this demonstration's name.
    Screen* scherm = d.active();
    k.keur(d, naam + QStringLiteral(" begin"));
    // Three things end the loop: the limit `grens`, a change of screen, or a step with neither a
    // usable button nor a running timer. The limit stops demonstrations whose timer never ends.
    for (int stap = 1; stap <= grens && d.active() == scherm; ++stap) {
        VulVelden(d);
        // The button goes before the timers, so a demonstration that has both is led by its button
        // and ticks only while the button is unusable.
        if (Zichtbaar(d, stapKnop))
            d.click(stapKnop);
        else if (const auto timers = Timers(d);
                 std::any_of(timers.begin(), timers.end(), [](QTimer* t) { return t->isActive(); }))
            Tik(d);
        else
            break;
        d.takeMessages();
        if (elkeStap && d.active() == scherm)
            k.keur(d, naam + QStringLiteral(" stap %1").arg(stap));
    }
    if (d.active() == scherm)
        k.keur(d, naam + QStringLiteral(" einde"));
}

void Lijndemonstraties(Driver& d, Keuring& k, bool elkeStap)
{
    d.click(QStringLiteral("LijnDemoButton"));
    k.keur(d, QStringLiteral("kiezer"));
    // The chooser is audited before and after one tick, because its timers may change what is
    // shown.
    Tik(d);
    k.keur(d, QStringLiteral("kiezer na een tik"));
    for (int knop = 1; knop <= 9; ++knop) {
        d.click(QStringLiteral("Button%1").arg(knop));
        const QString naam = QStringLiteral("demo %1").arg(knop);
        // The first demonstration starts with its own draw button, and the fields must be filled
        // before that is pressed. The step name passed on is one that `Zichtbaar` should not find,
        // which leaves the stepping to the timers.
        if (knop == 1) {
            k.keur(d, naam + QStringLiteral(" begin"));
            VulVelden(d);
            d.click(QStringLiteral("TekenButton"));
            Demonstratie(d, k, naam, QStringLiteral("TekenButtonNooit"), elkeStap, 40);
        } else {
            Demonstratie(d, k, naam, QStringLiteral("DrukToets"), elkeStap);
        }
        // The bundles change their line with buttons, and each change has steps of its own.
        const QStringList varianten = knop == 7 ? QStringList { "GroterRcButton", "KleinerRcButton" }
            : knop == 8 ? QStringList { "RechtsButton", "LinksButton", "BovenButton", "OnderButton" }
                        : QStringList {};
        // Variant buttons that are not usable at that moment are skipped. The limit of 10 steps
        // applies to each change, and its state is named like "demo 7 GroterRcButton stap 2".
        for (const QString& v : varianten)
            if (Zichtbaar(d, v)) {
                d.click(v);
                Demonstratie(d, k, naam + QLatin1Char(' ') + v, QStringLiteral("DrukToets"), elkeStap, 10);
            }
        // Back to the chooser, where the next numbered button is. The click after the loop leaves
        // the chooser.
        d.click(QStringLiteral("Eind"));
    }
    d.click(QStringLiteral("Eind"));
}

// The products chooser writes formulas at random places: enough ticks, each audited, to reach
// every edge of its board.
void Productkiezer(Driver& d, Keuring& k)
{
    d.click(QStringLiteral("KwadDemoButton"));
    // The tick number does not multiply reports: a clash seen again at a later tick has the same
    // key, and the first tick is the one named.
    for (int i = 0; i < 150; ++i) {
        Tik(d);
        k.keurBorden(d, QStringLiteral("kiezer tik %1").arg(i + 1));
    }
    d.click(QStringLiteral("Eind"));
}

void Productdemonstraties(Driver& d, Keuring& k, bool elkeStap)
{
    d.click(QStringLiteral("KwadDemoButton"));
    k.keur(d, QStringLiteral("kiezer"));
    // The ticks let the chooser fill its board before the second audit, so both the fresh and the
    // filled state are seen.
    for (int i = 0; i < 8; ++i)
        Tik(d);
    k.keur(d, QStringLiteral("kiezer na acht tikken"));
    for (int panel = 1; panel <= 6; ++panel) {
        d.click(QStringLiteral("Panel%1").arg(panel));
        Demonstratie(
            d, k, QStringLiteral("demo %1").arg(panel), QStringLiteral("ContinueButton"), elkeStap, 20);
        // A visible Panel1 means that the demonstration has already returned to the chooser.
        // Pressing Eind then would leave the chooser itself, and the next panel could not be
        // found.
        if (!Zichtbaar(d, QStringLiteral("Panel1")))
            d.click(QStringLiteral("Eind"));
        // A few ticks let the chooser draw again after the demonstration, so the audit sees what
        // it leaves on the board.
        for (int i = 0; i < 4; ++i)
            Tik(d);
        k.keur(d, QStringLiteral("kiezer na demo %1").arg(panel));
    }
    d.click(QStringLiteral("Eind"));
}

void Grafiekdemonstratie(Driver& d, Keuring& k)
{
    d.click(QStringLiteral("GrafDemoButton"));
    k.keur(d, QStringLiteral("opening"));
    for (int soort = 1; soort <= kAantalSoorten; ++soort) {
        // One kind at a time is ticked, so that a fault carries the number of the kind that shows
        // it.
        KiesAlleen(d, soort, kAantalSoorten);
        d.click(QStringLiteral("StartButton"));
        const QString naam = QStringLiteral("soort %1").arg(soort);
        k.keur(d, naam + QStringLiteral(" begin"));
        for (const char* knop :
            { "RightButton", "UpButton", "LeftButton", "DownButton", "PButton", "SchoonButton" }) {
            // The value must be in the field before the button is pressed: PEdit for PButton,
            // SchuifEdit for the others.
            if (QString::fromLatin1(knop) == QLatin1String("PButton"))
                d.type(QStringLiteral("PEdit"), QStringLiteral("-2"));
            else
                d.type(QStringLiteral("SchuifEdit"), QStringLiteral("3"));
            // A button that a kind does not offer is skipped, but the state is audited all the
            // same, with the typed value in the field.
            if (Zichtbaar(d, QString::fromLatin1(knop)))
                d.click(QString::fromLatin1(knop));
            d.takeMessages();
            k.keur(d, naam + QLatin1Char(' ') + QString::fromLatin1(knop));
        }
        d.click(QStringLiteral("Eind"));
    }
    d.click(QStringLiteral("Eind"));
}

} // namespace

TEST(Layout, EveryCaptionAndBoardTextFitsAtEveryDisplaySize)
{
    // The sum and the report run over all sizes, and the one expectation stands at the end, so a
    // fault at the first size does not keep the others from being tried.
    std::string verslag;
    size_t fouten = 0;
    for (const Maat& maat : kMaten) {
        // Each size has its own collection. A caption that fails at two sizes therefore counts
        // twice, each time with the size in its line.
        Keuring k(maat.naam);
        // Every demonstration step at the smallest and largest sizes; first and last steps between.
        const bool elkeStap = maat.display.width == 640 || maat.display.width == 1920;
        {
            // The Driver lives in an inner block and is gone before the next size starts its own.
            // `k` stands outside the block because its faults are read afterwards.
            Driver d(maat.display, 4711);
            k.keur(d, QStringLiteral("opening"));
            // The numbers are the theme boxes of each screen, CheckBox1 up to and including that
            // number. The calls follow one another on the same Driver, so each must end on the
            // opening screen.
            Oefenscherm(d, k, "LijnOefenButton", 15, true);
            Oefenscherm(d, k, "KwadOefenButton", 6, false);
            Oefenscherm(d, k, "GrafOefButton", kAantalSoorten, false);
            Grafiekhints(d, k);
            Lijndemonstraties(d, k, elkeStap);
            Productkiezer(d, k);
            Productdemonstraties(d, k, elkeStap);
            Grafiekdemonstratie(d, k);
            // Back on the practice screens after the other screens have drawn on the boards.
            for (const char* knop : { "LijnOefenButton", "KwadOefenButton", "GrafOefButton" }) {
                d.click(QString::fromLatin1(knop));
                k.keur(d, QStringLiteral("opening na de demonstraties"));
                d.click(QStringLiteral("Eind"));
            }
            // Help comes last and is not closed again, as nothing after it needs the opening
            // screen.
            d.click(QStringLiteral("HelpButton"));
            k.keur(d, QStringLiteral("help"));
        }
        verslag += k.verslag();
        fouten += k.aantal();
    }
    // The collected lines are printed only when the count is not 0, so one failed run shows all
    // faults together.
    EXPECT_EQ(fouten, 0u) << verslag;
}
