// The editor against the simulated unit, to try by hand. --help lists the knobs.
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QShortcut>
#include <cstdio>

#include "app/App.h"
#include "app/Main.h"
#include "support/SimulatedUnit.h"

namespace {

// Counts the reports of each exchange from 0, so that a fault meets every exchange at one place.
class EachExchangeAnew final : public device::HidBackend {
public:
    // Must be built after the unit, whose constructor installs itself as the backend, and
    // destroyed before it, as the destructor puts the unit back.
    explicit EachExchangeAnew(SimulatedUnit& unit) : unit_(unit) { device::InstallBackend(this); }
    ~EachExchangeAnew() override { device::InstallBackend(&unit_); }

    QStringList Enumerate(std::uint16_t vendorId, std::uint16_t productId) override {
        return unit_.Enumerate(vendorId, productId);
    }
    std::unique_ptr<device::HidHandle> Open(std::uint16_t vendorId, std::uint16_t productId) override {
        // A report's number is the count of reports received before it, so clearing the log
        // restarts at 0. The faults set by the options stay and strike again in the next exchange.
        unit_.ClearLog();
        return unit_.Open(vendorId, productId);
    }

private:
    SimulatedUnit& unit_;
};

std::size_t ReportNumber(const QString& text, QCommandLineParser& parser) {
    bool ok = false;
    const std::size_t number = text.toULongLong(&ok);
    // showHelp() ends the process, here with exit code 1, so only a number that was parsed gets
    // returned.
    if (!ok) parser.showHelp(1);
    return number;
}

}  // namespace

int main(int argc, char** argv) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "The editor against a simulated unit. Reports are counted from 0 in each exchange (the hold is "
        "report 0 of a record transfer). F5 reads and F6 writes the record given by --record.");
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption updateMode("update-mode", "The unit is in firmware-update mode.");
    const QCommandLineOption incompatible("incompatible", "The unit has firmware 2.05.");
    const QCommandLineOption latency("latency", "Each answer comes <ms> after its report (1).", "ms", "1");
    const QCommandLineOption lose("lose", "The unit takes report <n> but its answer is lost.", "n");
    const QCommandLineOption shortAnswer("short", "The answer to report <n> has 63 bytes.", "n");
    const QCommandLineOption late("late", "The answer to report <n> comes <ms> later.", "n:ms");
    const QCommandLineOption silent("silent-from", "The unit hears nothing from report <n> on.", "n");
    const QCommandLineOption record("record", "The record of F5 and F6 (0:0).", "area:index", "0:0");
    const QCommandLineOption wire("wire", "Prints the wire on the standard error.");
    parser.addOptions({updateMode, incompatible, latency, lose, shortAnswer, late, silent, record, wire});
    // The usage needs no display, so it comes before the window's application.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    // parse() only returns false on a bad option; process() below then reports it and exits.
    if (parser.parse(arguments) && parser.isSet(help)) {
        const QCoreApplication usage(argc, argv);
        parser.showHelp();
    }
    App app(argc, argv);
    parser.process(app);

    SimulatedUnit unit;
    EachExchangeAnew counting(unit);
    // Log() then stores no lines but still hands them to onLog, which --wire sets.
    unit.keepsLog = false;
    // Setting any latency, even 0, puts the unit on the real clock instead of its own jumping one.
    unit.latency = std::chrono::milliseconds(parser.value(latency).toInt());
    unit.updateMode = parser.isSet(updateMode);
    if (parser.isSet(incompatible)) unit.firmwareMajor = 2;
    // An empty answer is never queued, so the read times out although the unit has already acted
    // on the report.
    for (const QString& n : parser.values(lose)) unit.answerTo[ReportNumber(n, parser)] = {};
    for (const QString& n : parser.values(shortAnswer))
        unit.answerTo[ReportNumber(n, parser)] = ByteVector(63, 0);
    for (const QString& knob : parser.values(late)) {
        // "3:250" delays the answer to report 3 by 250 ms on top of the latency.
        const QStringList parts = knob.split(':');
        if (parts.size() != 2) parser.showHelp(1);
        unit.lateBy[ReportNumber(parts[0], parser)] = std::chrono::milliseconds(parts[1].toInt());
    }
    // Unlike a lost answer, these reports have no effect on the unit: its memory stays as it was.
    if (parser.isSet(silent)) unit.silentFrom = ReportNumber(parser.value(silent), parser);

    QElapsedTimer clock;
    clock.start();
    if (parser.isSet(wire)) {
        unit.onLog = [&](const std::string& line) {
            std::fprintf(stderr, "%9.1f ms  %s\n", clock.nsecsElapsed() / 1e6, line.c_str());
        };
    }

    const QStringList place = parser.value(record).split(':');
    // value() gives an empty string for a missing part, so splitting is harmless before the size
    // check below. "0:12" means area 0, index 12; the areas run from 0 to 9.
    const int area = place.value(0).toInt();
    const std::int64_t index = place.value(1).toLongLong();
    if (place.size() != 2 || area < 0 || area > 9) parser.showHelp(1);

    // Declared after the unit and the backend, so it is destroyed first, while both still exist.
    Main window;
    const auto report = [](const char* what, bool succeeded) {
        std::fprintf(stderr, "%s %s\n", what, succeeded ? "completed" : "failed");
    };
    // The window owns the shortcuts. Their handlers capture locals by reference, which works
    // because exec() returns before those locals go.
    QObject::connect(new QShortcut(Qt::Key_F5, &window), &QShortcut::activated,
                     [&] { report("read", window.DeviceRead(DeviceArea(area), index)); });
    QObject::connect(new QShortcut(Qt::Key_F6, &window), &QShortcut::activated,
                     [&] { report("write", window.DeviceWrite(DeviceArea(area), index)); });
    window.show();
    return App::exec();
}
