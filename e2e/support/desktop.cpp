/*
 * Runs a private X server and opens two connections to it: one finds and grabs windows, the other
 * records maps and sends pings. Programs are started with an environment pointing at that display,
 * and the waiting methods then poll what the windows show. The readers repeat grab, recognise and
 * compare until the result fits or the time is up, and hand back the last result either way, so
 * the caller must still check it. A non-empty problem() means the desktop is not usable and must
 * be looked at before anything else is called.
 */
#include "desktop.h"

#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QThread>

namespace e2e {

Desktop::Desktop()
{
    server_ = std::make_unique<XServer>(processes_);
    // After this early return display_, maps_ and input_ are still null, so display(), maps() and
    // input() would dereference null pointers.
    if (!server_->started()) {
        problem_ = QStringLiteral("Xvfb did not start: ") + server_->log();
        return;
    }
    display_ = std::make_unique<XDisplay>(server_->display());
    maps_ = std::make_unique<MapWatch>(server_->display());
    input_ = std::make_unique<Input>(processes_, server_->display());
    if (!display_->connected() || !maps_->watching())
        problem_ = QStringLiteral("no connection to the X server on ") + server_->display();
}

Desktop::~Desktop()
{
    // Both connections close while the server still runs; MapWatch also joins its thread here. The
    // server's pid goes to endAll as the last one to end, so the programs keep their display while
    // they shut down.
    maps_.reset();
    display_.reset();
    processes_.endAll(server_ ? std::vector<pid_t>{server_->pid()} : std::vector<pid_t>{});
    server_.reset();
}

pid_t Desktop::start(const QString& program, const QString& workingDirectory, const QString& outputFile)
{
    // A copy, so the removals and insertions below reach the started program but not the case's
    // own environment.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The case itself runs offscreen; the programs run on this display as on a desktop.
    for (const char* name : {"QT_QPA_PLATFORM", "QT_QPA_FONTDIR", "WAYLAND_DISPLAY", "DESKTOP_STARTUP_ID"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("DISPLAY"), server_->display());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder_.path());
    Processes::Start start;
    start.program = program;
    start.workingDirectory = workingDirectory;
    start.environment = environment.toStringList();
    start.outputFile = outputFile;
    return processes_.start(start);
}

std::optional<Window> Desktop::waitForCaption(const QString& caption, qint64 pid, int timeoutMs)
{
    return display_->waitForWindow(
        [&](const Window& window) { return window.caption == caption && (pid < 0 || window.pid == pid); }, timeoutMs);
}

Reading Desktop::waitToRead(const Window& window, const Twips& control, int inset, const QFont& font,
                            const QStringList& candidates, const QString& expected, int timeoutMs)
{
    // The rectangle loses `inset` on each side, so its size shrinks by twice that: a control at
    // 792,192 of 161 by 36 pixels with inset 2 is read at 794,194, 157 by 32.
    const QRect area = control.pixels().adjusted(inset, inset, -inset, -inset);
    QElapsedTimer clock;
    clock.start();
    Reading reading;
    QImage seen;
    // The test comes after the body, so even a timeout of 0 gives one grab and one reading.
    do {
        seen = display_->grab(window.id, area);
        reading = readText(seen, font, candidates);
        if (reads(reading, expected))
            break;
        QThread::msleep(20);
    } while (clock.elapsed() < timeoutMs);
    // Only the last grab is kept, and its name is the place read, so a later read at the same
    // place replaces it.
    keepGrab(seen, QStringLiteral("e2e-read-%1-%2").arg(area.x()).arg(area.y()));
    qInfo().noquote() << QStringLiteral("read at %1,%2: %3").arg(area.x()).arg(area.y()).arg(reading.scores);
    return reading;
}

std::optional<Window> Desktop::waitForBox(qint64 pid, int timeoutMs)
{
    std::optional<Window> box =
        display_->waitForWindow([&](const Window& window) { return window.dialog && window.pid == pid; }, timeoutMs);
    // drawn() waits for two pings with a timeout of their own, so this can take longer than
    // timeoutMs. Nothing is returned either when no dialog came or when its program did not
    // answer.
    if (box && !maps_->drawn(box->id))
        return std::nullopt;
    return box;
}

QList<Reading> Desktop::waitToReadBox(const Window& box, const QFont& font, const QStringList& candidates,
                                      const std::function<bool(const QList<Reading>&)>& expected, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    QList<Reading> readings;
    QImage seen;
    do {
        seen = display_->grab(box.id, QRect(QPoint(0, 0), box.geometry.size()));
        // Each round starts afresh, so `expected` judges the blocks of one grab and never a mix of
        // two.
        readings.clear();
        for (const QRect& block : textBlocks(seen)) {
            readings << readText(seen.copy(block), font, candidates);
            // The cut-out no longer knows where it lay, so the block's place in the box is put
            // back here.
            readings.last().place = block;
        }
        if (expected(readings))
            break;
        QThread::msleep(20);
    } while (clock.elapsed() < timeoutMs);
    keepGrab(seen, QStringLiteral("e2e-box-%1").arg(box.caption));
    for (const Reading& reading : readings)
        qInfo().noquote() << QStringLiteral("read in the box at %1,%2: %3")
                                 .arg(reading.place.x())
                                 .arg(reading.place.y())
                                 .arg(reading.scores);
    return readings;
}

void keepGrab(const QImage& image, const QString& name)
{
    const QString folder = qEnvironmentVariable("GRAB_DIR");
    if (!folder.isEmpty())
        image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace e2e
