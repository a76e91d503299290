#pragma once

#include <QDateTime>
#include <QString>

#include <cstddef>
#include <functional>
#include <optional>

namespace tessar {

class TUitslagOpslag;

// The cost of one hash (Argon2id): passes over the memory and the memory in bytes. A
// verification takes as long as the hash it checks was made with.
struct TDocentcodeKosten {
    unsigned long long Rondes = 0;
    std::size_t Geheugen = 0;
};

// What is wrong with a new code as it was typed twice.
enum class TCodeFout { Geen, Leeg, TeKort, Ongelijk };
TCodeFout ControleerNieuweCode(const QString& code, const QString& herhaling);
// The message for the user; empty for TCodeFout::Geen.
QString FoutTekst(TCodeFout fout);
// The length of a code as a reader counts it: characters as they are seen, whatever their
// make-up in Unicode.
int CodeLengte(const QString& code);

// A salted hash of `code` in libsodium's string form, which carries its own salt and cost;
// nothing when the library cannot make it (out of memory).
std::optional<QByteArray> MaakHash(const QString& code, const TDocentcodeKosten& kosten);
// Whether `code` is the one `hash` was made of (the library's verification, in constant time).
bool KloptCode(const QByteArray& hash, const QString& code);

enum class TCodeUitkomst { Goed, Fout, Wacht, Storing };

struct TCodePoging {
    TCodeUitkomst Uitkomst = TCodeUitkomst::Storing;
    int WachtSeconden = 0; // the wait before the next try is allowed (Fout, Wacht)
};

// Where the history stands with its teacher's code.
enum class TCodeStaat { Ingesteld, NietIngesteld, NooitVragen, Onleesbaar };

// The teacher's code that guards the kept results. Only its hash is kept, in the results
// file's settings, with the count of wrong tries and the time of the last one: after
// kVrijePogingen wrong codes in a row every further try waits kWachtSeconden, also after a
// restart of the program.
class TDocentcode {
public:
    using Klok = std::function<QDateTime()>;

    static constexpr int kMinLengte = 6;
    static constexpr int kVrijePogingen = 5;
    static constexpr int kWachtSeconden = 30;

    // `klok` gives the time (the system's clock when empty).
    explicit TDocentcode(TUitslagOpslag& opslag, Klok klok = {});

    // The cost that new hashes are made with; tests lower it where the cost is not what they
    // test.
    static TDocentcodeKosten StandaardKosten();
    static TDocentcodeKosten Kosten();
    static void ZetKosten(const TDocentcodeKosten& kosten);

    void ZetKlok(Klok klok);

    TCodeStaat Staat() const;
    bool Ingesteld() const { return Staat() == TCodeStaat::Ingesteld; }
    // Sets a new code (checked with ControleerNieuweCode first) and clears the wrong tries.
    bool Stel(const QString& code);
    // Stops the offer of a code (the teacher chose "Nooit").
    bool ZetNooitVragen();
    // Checks a code: Goed when no code is set. While a wait runs the code is not looked at.
    TCodePoging Probeer(const QString& code);
    // Seconds before the next try is allowed; 0 when it is allowed now.
    int Wachttijd() const;
    // Removes the code and its count.
    bool Wis();

private:
    QDateTime nu() const;

    TUitslagOpslag& opslag_;
    Klok klok_;
};

} // namespace tessar
