#pragma once
// The frames of an animation kept on the X server, each shown by one copy
// request.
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

class ServerFrames {
public:
    // Uploads the frames (all of one size) for showing in the native window
    // of `widget`, or gives null where that cannot be done: a platform other
    // than X11, a window depth or pixel layout other than 24-bit true colour in
    // 32-bit pixels, or a scaled screen. The caller then paints as usual.
    static std::unique_ptr<ServerFrames> upload(QWidget* widget, const QList<QImage>& frames);
    ~ServerFrames();
    ServerFrames(const ServerFrames&) = delete;
    ServerFrames& operator=(const ServerFrames&) = delete;

    // Copies frame `index` to the window's top-left corner and sends it.
    void show(int index);

private:
    struct X11;
    explicit ServerFrames(std::unique_ptr<X11> x);
    std::unique_ptr<X11> m_x;
};
