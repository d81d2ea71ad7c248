#include "text_blocks.h"

#include <QVector>
#include <algorithm>

namespace e2e {

namespace {

// Longer than any stroke of a dialog's small font, as long as a text cursor.
constexpr int lineLength = 12;
// Letters stand a pixel apart and words a blank's width; an icon or another button further.
constexpr int letterReach = 6, lineReach = 2;

class Ink {
public:
    explicit Ink(const QImage& image)
        : width_(image.width()), height_(image.height()), dark_(width_ * height_, false)
    {
        const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                dark_[y * width_ + x] = qGray(rgb.pixel(x, y)) < 160;
    }
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_ && dark_[y * width_ + x]; }
    void clear(int x, int y) { dark_[y * width_ + x] = false; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Drops the runs of `lineLength` or more in a row or a column: frames, bevels, cursors.
    void dropLines()
    {
        QVector<bool> line(dark_.size(), false);
        for (int y = 0; y < height_; ++y)
            markRuns(line, 0, y, 1, 0, width_);
        for (int x = 0; x < width_; ++x)
            markRuns(line, x, 0, 0, 1, height_);
        for (int i = 0; i < dark_.size(); ++i)
            dark_[i] = dark_[i] && !line[i];
    }

    // Drops every pixel with no dark neighbour: the dots of a focus frame.
    void dropDots()
    {
        QVector<bool> keep = dark_;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                bool neighbour = false;
                for (int dy = -1; dy <= 1 && !neighbour; ++dy)
                    for (int dx = -1; dx <= 1 && !neighbour; ++dx)
                        neighbour = (dx || dy) && at(x + dx, y + dy);
                keep[y * width_ + x] = at(x, y) && neighbour;
            }
        dark_ = keep;
    }

private:
    void markRuns(QVector<bool>& line, int x, int y, int dx, int dy, int length) const
    {
        for (int i = 0; i < length;) {
            int run = 0;
            while (i + run < length && at(x + (i + run) * dx, y + (i + run) * dy))
                ++run;
            if (run >= lineLength)
                for (int j = i; j < i + run; ++j)
                    line[(y + j * dy) * width_ + x + j * dx] = true;
            i += std::max(run, 1);
        }
    }

    int width_, height_;
    QVector<bool> dark_;
};

} // namespace

QList<QRect> textBlocks(const QImage& image)
{
    Ink ink(image);
    ink.dropLines();
    ink.dropDots();
    // Ink within reach of a block belongs to it; a block grows until nothing more is near.
    QList<QRect> blocks;
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x) {
            if (!ink.at(x, y))
                continue;
            QRect block(x, y, 1, 1);
            QList<QPoint> open{{x, y}};
            ink.clear(x, y);
            while (!open.isEmpty()) {
                const QPoint p = open.takeLast();
                for (int dy = -lineReach; dy <= lineReach; ++dy)
                    for (int dx = -letterReach; dx <= letterReach; ++dx)
                        if (ink.at(p.x() + dx, p.y() + dy)) {
                            ink.clear(p.x() + dx, p.y() + dy);
                            open << QPoint(p.x() + dx, p.y() + dy);
                            block |= QRect(p.x() + dx, p.y() + dy, 1, 1);
                        }
            }
            blocks << block.adjusted(-1, -1, 1, 1).intersected(image.rect());
        }
    std::sort(blocks.begin(), blocks.end(),
              [](const QRect& a, const QRect& b) { return std::pair(a.top(), a.left()) < std::pair(b.top(), b.left()); });
    return blocks;
}

} // namespace e2e
