#pragma once

#include "lines/DemoHulp.h"
#include "screens/TopicScherm.h"

#include <cstddef>

namespace tessar {

// The base of the line demonstrations: the text box beside the plane box, the Doorgaan button
// that keeps the number of the next step in its Tag, the silent flag for the screen's own focus
// moves, and the script that maps step numbers to the steps of the screen.
class TLijnDemoBasis : public TopicScherm {
public:
    PaintBox* TekstBox = nullptr;
    PaintBox* GrafiekBox = nullptr;
    TagKnop* DrukToets = nullptr;

    // Performs the step in DrukToets's Tag (and the steps it chains at once), then shows the boards.
    virtual void DrukToetsClick();

protected:
    TLijnDemoBasis(TOmgeving& omgeving, const QString& titel);

    // One row of a script: the step number DrukToets keeps and the member function that performs it.
    template <class Scherm> struct Stap {
        int nummer;
        void (Scherm::*uitvoeren)();
    };

    // Performs step `nummer` of the screen's script; false when the script has no such step.
    virtual bool VoerStapUit(int /*nummer*/) { return false; }
    template <class Scherm, std::size_t N> bool VoerUit(const Stap<Scherm> (&script)[N], int nummer)
    {
        for (const Stap<Scherm>& s : script) {
            if (s.nummer == nummer) {
                (static_cast<Scherm*>(this)->*s.uitvoeren)();
                return true;
            }
        }
        return false;
    }
    // A number that is not in the script: start a pass with the pupil's own data.
    virtual void GeenStap() { Volgende(1); }

    // The controls, built at design positions in the order each screen creates them.
    void MaakTekstBox(int x, int y, int w, int h, const Font& font);
    void MaakGrafiekBox(int x, int y, int w, int h);
    void MaakDrukToets(int x, int y, int w, int h);
    // The plane box as high as the client allows above the status bar, the text box up to it,
    // Doorgaan above the bar.
    void DemoIndeling();

    void Volgende(int stap) { DrukToets->Tag = stap; }
    // The next step follows at once, in the same Doorgaan.
    void MeteenVerder(int stap)
    {
        Volgende(stap);
        meteenVerder_ = true;
    }

    // The introduction to a pass with own data, four bold lines from (10, 10) on the text board;
    // the first line break is `eersteRegel` lines high, the others one line.
    void SchrijfIntroductie(double eersteRegel = 1.0);

    // Moves the focus without running the exit checks of the field it leaves.
    void Focus(QWidget* w);
    // Refuses a field's value: shows the message (and what the field takes) and puts the focus
    // back in the field.
    void Weiger(QWidget* veld, const QString& tekst, const QString& uitleg = {});
    // Leaving a field towards Doorgaan performs the step at once; returns false so that the click
    // that moved the focus does not perform a second one.
    bool NaarDrukToets();

    // Set while the screen itself moves the focus: those moves are no exits to check.
    bool stil_ = false;

private:
    bool meteenVerder_ = false;
};

} // namespace tessar
