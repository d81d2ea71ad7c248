#pragma once
// A form: one top-level window built from one style record. It is created once and only
// shown and hidden after that, so it keeps its state until the program ends.
#include "units.h"

#include <QImage>
#include <QString>
#include <QWidget>
#include <initializer_list>
#include <optional>
#include <vector>

namespace forms {

enum class Border { Sizable, ToolWindow };

struct FormStyle {
    QString caption;
    int left = 0, top = 0, width = 0, height = 0; // the client area, in twips
    quint32 backColor = ButtonFace;
    QString picture;   // drawn at its own size from the top left, never stretched
    Border border = Border::Sizable;
    bool maximized = false;
    bool inTaskbar = true;
    bool centred = false; // centred on the screen at the first showing
    QString icon;         // a picture name with -16, -32 and -48 sizes
    std::optional<Font> font;
};

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(const FormStyle& style);

    // Modeless. The first showing runs load() before the form appears; if load() hides
    // the form or ends the program, it stays hidden. A load that fails leaves the form
    // unshown and not loaded.
    void showForm();
    void hideForm();
    bool loaded() const { return loaded_; }
    // Shows the form as it is, without its load: the event boundary's way back.
    void reveal();
    // The form that appeared last, if it still exists.
    static Form* shownLast();

protected:
    virtual void load() {}
    // The title-bar close box; by default it ends the program, so that closing a window
    // never leaves the program running without one.
    virtual void closeBox();
    // The order in which Tab walks the controls; the first that can take the focus has it
    // when the form is first shown.
    void setTabOrder(std::initializer_list<QWidget*> order);
    void setTabOrder(const std::vector<QWidget*>& order);

    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void appear();

    FormStyle style_;
    QImage picture_;
    std::vector<QWidget*> tabOrder_;
    bool loaded_ = false;
    bool loading_ = false;
    bool hiddenWhileLoading_ = false;
    bool shownOnce_ = false;
};

// Lays the controls in stacking order, the topmost first.
void stack(std::initializer_list<QWidget*> topmostFirst);

} // namespace forms
