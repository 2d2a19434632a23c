#pragma once

#include "platform/control.h"
#include "platform/picture.h"

#include <QPixmap>

namespace zorvalta {

/// A plain coloured area that holds other controls.
class Frame : public Control<QWidget> {
public:
    using Control::Control;

private:
    void paintEvent(QPaintEvent* event) override;
};

/// What labels and images share: they paint themselves, can be clicked, and can wear a border to look pressed.
class Surface : public Control<QWidget> {
public:
    using Control::Control;

    bool hasBorder() const { return border_; }
    void setBorder(bool border) { restyle(border_, border); }

    /// Shows the border for as long as the mouse button is down.
    void borderWhilePressed();

    /// Lets Tab reach the control, and Space or Enter click it.
    void makeTabStop() { setFocusPolicy(Qt::TabFocus); }

private:
    virtual void paintContent(QPainter& painter) = 0;
    void mouseClicked() override { on.Click(); }
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    bool border_ = false;
};

/// One line of plain text.
class Label : public Surface {
public:
    Label(QWidget& parent, const Design& design);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption) { restyle(caption_, caption); }

    bool isTransparent() const { return transparent_; }
    void setTransparent(bool transparent) { restyle(transparent_, transparent); }

private:
    void paintContent(QPainter& painter) override;

    QString caption_;
    Qt::Alignment align_;
    bool transparent_;
};

/// A picture, stretched over the control or at its own size in its corner.
class Image : public Surface {
public:
    Image(QWidget& parent, const Design& design, Picture picture = {});

    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& picture) { restyle(picture_, picture); }

    bool isStretched() const { return stretched_; }
    void setStretched(bool stretched) { restyle(stretched_, stretched); }

private:
    /// Everything that the pixels on screen depend on.
    struct View {
        Picture picture;
        bool stretched = true;
        QSize size;
        double scale = 1;

        bool operator==(const View&) const = default;
    };

    void paintContent(QPainter& painter) override;

    Picture picture_;
    bool stretched_ = true;
    View rendered_;
    QPixmap pixels_;
};

} // namespace zorvalta
