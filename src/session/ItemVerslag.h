#pragma once

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

class QWidget;

namespace tessar {

// What the practice screens report of a session, so that whoever keeps results needs to know
// nothing of the screens, and the session nothing of where results go.

enum class TSessieModus { Oefenen, Test };

struct TSessieVerslag {
    QString Onderwerp; // the topic: "Rechte Lijnen", "Kwadraat en Co", "Verwante Grafieken"
    TSessieModus Modus = TSessieModus::Oefenen;
    int Niveau = 1; // 1-based
    QString NiveauNaam; // as the level list shows it, trimmed: "Starter", "Durver", "Prof !!"
    QDateTime Begin;
    // The screen the session runs on: whatever the results show when it ends opens over it.
    QWidget* Scherm = nullptr;
};

// One text of the text board as the pupil saw it.
struct TBordTekst {
    QString Tekst;
    QRect Plaats;
    QColor Kleur;
    bool Vet = false;
};

// One typed input of an attempt: the prompt beside the field and the text given.
struct TInvoerVerslag {
    QString Vraag;
    QString Tekst;
};

struct TPogingVerslag {
    int Nummer = 1; // 1 or 2
    std::vector<TInvoerVerslag> Invoer; // in the order they were given
    bool Goed = false;
    qint64 DuurMs = 0; // from the question (or the second attempt) to the verdict
    QString Fout = {}; // the named mistake(s) of a wrong attempt, empty when none was recognised
};

// An item told as text, made from the item itself: its question as lines ("Hyperbool:",
// "y = p/(x - a) + b") and its right answer ("a = 3, b = -2, p = 1 1/2").
struct TOpgaveTekst {
    QStringList Vraag;
    QString Antwoord;
};

struct TItemVerslag {
    int Volgnummer = 0; // 1-based within the session
    int Thema = 0;
    QString ThemaNaam;
    std::vector<TBordTekst> Opgave; // the question's texts in drawing order
    QStringList Vraag; // the question as text lines (empty: only the board's texts are known)
    QString Antwoord; // the right answer (empty when not known)
    QImage Figuur; // the coordinate plane of the question, about 300 pixels wide
    std::vector<TPogingVerslag> Pogingen;
    bool Goed = false;
    int Punten = 0; // points of this item
    int MaxPunten = 0; // the points a right answer at the first attempt gives
    int PuntenTotaal = 0; // points of the session after this item
    qint64 DuurMs = 0; // from the question to the verdict of the last attempt
    QDateTime Geboekt;

    // Right at the first attempt (no second attempt was asked).
    bool GoedBijEerste() const
    {
        return Goed && std::none_of(Pogingen.begin(), Pogingen.end(), [](const TPogingVerslag& p) {
            return p.Nummer == 2;
        });
    }
};

// The receiver of a session's reports. Calls arrive in order: SessieBegint, then one
// ItemGeboekt per finished item, then SessieEindigt (missing when the program is stopped).
class TVerslaggever {
public:
    virtual ~TVerslaggever() = default;
    virtual void SessieBegint(const TSessieVerslag& sessie) = 0;
    // An item's question is shown: its texts and figure are known, its attempts follow. A
    // receiver may prepare its record here, while the pupil reads.
    virtual void OpgaveGesteld(const TItemVerslag& item) { (void)item; }
    virtual void ItemGeboekt(const TItemVerslag& item) = 0;
    virtual void SessieEindigt() = 0;
};

} // namespace tessar
