#pragma once

#include "platform/control.h"

#include <QComboBox>
#include <QListWidget>

namespace zorvalta {

/// A drop-down list that starts with nothing chosen. Click runs when the choice changes, by hand or from code.
class DropDown : public Control<QComboBox> {
public:
    DropDown(QWidget& parent, const Design& design, const QStringList& items);
};

/// A list. Click runs when an item is clicked, or the selection moves to it by key or from code.
class ListBox : public Control<QListWidget> {
public:
    ListBox(QWidget& parent, const Design& design, const QStringList& items = {});

    /// The selected item's position, or -1.
    int listIndex() const;

private:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    bool choosingByMouse_ = false;
};

/// A folder under its ancestors, with its sub-folders below. Change runs when it moves to another folder.
class FolderList : public ListBox {
public:
    FolderList(QWidget& parent, const Design& design);

    QString path() const { return path_; }

    /// Reads the folder, which may be named relative to the current one. False, and no change, if it cannot be opened.
    bool setPath(const QString& path);

private:
    void addFolder(const QString& path, int depth, bool open);
    void enterCurrent();
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    QString path_;
};

/// The files of one folder whose names match a pattern, in any case.
class FileList : public ListBox {
public:
    FileList(QWidget& parent, const Design& design, QString pattern);

    void setPath(const QString& folder);
    QString fileName() const;

private:
    QString pattern_;
};

} // namespace zorvalta
