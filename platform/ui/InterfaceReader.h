#pragma once

#include <QDir>
#include <QString>

#include <memory>

class QByteArray;
class QWidget;

// Builds the widgets, layouts, spacers and actions a Qt Designer file describes, with the
// toolkit's own classes in a fixed table and their properties (dynamic ones included, for
// InterfaceFile to wire). Everything the file holds must be understood: an unknown class,
// element, property, enum key or value, or an action nobody declares fails the read, so
// a slip in a file never passes for a default. An image that cannot be read is the one
// exception: its place stays empty (with a warning), as in the toolkit's own loader.
//
// It reads the format as Qt Designer writes it for these classes: the top-level window's
// "geometry" is its size only; the layout margins are leftMargin … bottomMargin; a spacer
// is Expanding along its orientation unless its sizeType says otherwise; a tab widget's
// pages take their "title" attribute and its currentIndex is set once they are all in, as a
// combo box's is once its items (text only) are; a form's items sit at a row and a column
// (0 the label, 1 the field, or both spanned); a label's buddy may be named before it; the
// <tabstops> list sets the order Tab follows. The root's "initialFocus", "defaultButton"
// and "closesOnEscape" (dynamic properties) give a window that is not a dialog a dialog's
// keys (WindowKeys).
class InterfaceReader {
public:
    // Images the file names (pixmap values) are read from this folder.
    explicit InterfaceReader(const QDir& imageFolder);

    // The root widget, without a parent; nullptr after a failure (errorString() says why).
    std::unique_ptr<QWidget> read(const QByteArray& data);
    QString errorString() const { return m_error; }

private:
    QDir m_imageFolder;
    QString m_error;
};
