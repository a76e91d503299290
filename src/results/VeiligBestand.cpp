#include "results/VeiligBestand.h"

#include "platform/Messages.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace tessar {

namespace {

// Passes every write on to the file and notes a short one: a writer such as the PDF engine
// ignores what a write returns, and a disk that fills up takes only part of a write.
class TelSchrijver : public QIODevice {
public:
    explicit TelSchrijver(QIODevice& doel)
        : doel_(doel)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    bool Kort = false;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 lengte) override
    {
        const qint64 geschreven = Kort ? -1 : doel_.write(data, lengte);
        if (geschreven != lengte)
            Kort = true;
        return Kort ? -1 : geschreven;
    }

private:
    QIODevice& doel_;
};

} // namespace

QString SchrijfBestand(const QString& pad, const std::function<bool(QIODevice&)>& schrijf)
{
    // As root every file counts as writable: a file without write permission is still kept.
    const QFileInfo bestaand(pad);
    if (bestaand.exists()
        && !(bestaand.permissions()
            & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther)))
        return QStringLiteral("%1 is alleen te lezen").arg(QDir::toNativeSeparators(pad));
    QSaveFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return bestand.errorString();
    TelSchrijver teller(bestand);
    const bool gelukt = schrijf(teller);
    if (!gelukt || teller.Kort || bestand.error() != QFileDevice::NoError) {
        const QString reden = bestand.error() != QFileDevice::NoError
            ? bestand.errorString()
            : QStringLiteral("niet alles kon worden geschreven (is de schijf vol?)");
        bestand.cancelWriting();
        return reden;
    }
    if (!bestand.commit())
        return bestand.errorString();
    return {};
}

bool SchrijfBestandOfMeld(QWidget* ouder, const QString& pad, const std::function<bool(QIODevice&)>& schrijf)
{
    const QString reden = SchrijfBestand(pad, schrijf);
    if (reden.isEmpty())
        return true;
    showMessage(ouder, MessageKind::Error,
        QStringLiteral("Het bestand %1 kon niet worden geschreven; er is niets bewaard.")
            .arg(QDir::toNativeSeparators(pad)),
        reden);
    return false;
}

} // namespace tessar
