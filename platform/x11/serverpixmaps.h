#pragma once
// The pictures of an animation (the bubbles' frames) held on the X server as
// pixmaps, each shown by one copy request.
//
// How this differs from painting a frame the usual Qt way: Qt paints into the
// window's backing store (a painter set up, regions worked out) and then sends
// the changed area to the X server as an image - 12 KB for a bubble frame, 55
// times a second at the top rate, most of what the animation costs. Here the
// frames are uploaded once, as pixmaps on the server, and showing one asks the
// server to copy it into the window: a request of 28 bytes.

#include <QImage>
#include <QList>

#include <memory>

class QWidget;

class ServerPixmaps {
public:
    // Whether pictures can be held on the server at all: the program runs on
    // an X server and was built with X11. Where not, the caller paints.
    static bool possible();

    // Uploads the frames (all of one size) for showing in the native window
    // of `widget`, or gives null where that cannot be done: a platform other
    // than X11, a program built without X11, a window depth or pixel layout
    // other than 24-bit true colour in 32-bit pixels, or a scaled screen. The
    // caller then paints as usual.
    static std::unique_ptr<ServerPixmaps> upload(QWidget* widget, const QList<QImage>& frames);
    ~ServerPixmaps();
    ServerPixmaps(const ServerPixmaps&) = delete;
    ServerPixmaps& operator=(const ServerPixmaps&) = delete;

    // Copies frame `index` to the window's top-left corner and sends it.
    void show(int index);

private:
    struct X11;
    explicit ServerPixmaps(std::unique_ptr<X11> x);
    std::unique_ptr<X11> m_x;
};
