#pragma once
// One case's desktop: its own X server with a watch on every window mapped, a person's
// input, and the programs the case starts. Everything started is ended with it.
#include "input.h"
#include "map_watch.h"
#include "processes.h"
#include "screen_text.h"
#include "text_blocks.h"
#include "x_server.h"
#include "x_windows.h"

#include <QTemporaryDir>
#include <memory>

namespace e2e {

class Desktop {
public:
    Desktop();
    ~Desktop();

    // Empty when all is ready; else what failed.
    QString problem() const { return problem_; }

    // Starts a program as a desktop would: on this display, no terminal input; what it
    // writes goes to the output file, if one is given.
    pid_t start(const QString& program, const QString& workingDirectory, const QString& outputFile = {});

    // The shown window with this caption, owned by the process (or by any if pid < 0).
    std::optional<Window> waitForCaption(const QString& caption, qint64 pid = -1, int timeoutMs = 10000);

    // Reads what a control shows (its place less `inset` pixels of border on each side),
    // waiting until it is the expected text or the time is up; gives the last reading.
    Reading waitToRead(const Window& window, const Twips& control, int inset, const QFont& font,
                       const QStringList& candidates, const QString& expected, int timeoutMs = 5000);

    // The dialog the process shows, once it is drawn.
    std::optional<Window> waitForBox(qint64 pid, int timeoutMs = 10000);
    // Reads each text of the box (see text_blocks.h) among the candidates, waiting until
    // the readings are what `expected` wants or the time is up; gives the last readings.
    QList<Reading> waitToReadBox(const Window& box, const QFont& font, const QStringList& candidates,
                                 const std::function<bool(const QList<Reading>&)>& expected, int timeoutMs = 5000);

    Processes& processes() { return processes_; }
    XDisplay& display() { return *display_; }
    MapWatch& maps() { return *maps_; }
    Input& input() { return *input_; }

private:
    Processes processes_;
    std::unique_ptr<XServer> server_;
    std::unique_ptr<XDisplay> display_;
    std::unique_ptr<MapWatch> maps_;
    std::unique_ptr<Input> input_;
    QTemporaryDir runtimeFolder_;
    QString problem_;
};

// Saves an image under GRAB_DIR when it is set, for a person to look at.
void keepGrab(const QImage& image, const QString& name);

} // namespace e2e
