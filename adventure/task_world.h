#pragma once
// What the three task worlds share: a tool window outside the taskbar, and the exit
// parchment that leads back to the signpost.
#include <forms/form.h>

namespace forms {
class Image;
class Label;
} // namespace forms

namespace adventure {

class Forms;

struct WorldWindow {
    QString caption;
    int left, top, width, height; // twips
    quint32 backColor;
    QString picture;
    QString icon; // kept for the window list; a tool window draws none
    forms::Font font;
};

class TaskWorld : public forms::Form {
    Q_OBJECT
public:
    TaskWorld(const WorldWindow& window, Forms& forms);

    // This world hides first, then the signpost comes back.
    void backToMenu();

protected:
    // The close box leads back to the signpost, as the exit picture does.
    void closeBox() override;

    forms::Image& exitPicture(const char* name, int left, int top, int width, int height);
    // The gothic word under the exit picture; only a strip at its right end shows.
    forms::Label& exitLabel(const char* name, int left, int top, int width, int height);

    Forms& forms_;
};

} // namespace adventure
