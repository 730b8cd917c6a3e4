#include "serverpixmaps.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <vector>

struct ServerPixmaps::X11 {
    xcb_connection_t* c = nullptr;
    xcb_window_t window = 0;
    xcb_gcontext_t gc = 0;
    std::vector<xcb_pixmap_t> pixmaps;
    int width = 0;
    int height = 0;
};

namespace {
// Bits per pixel of images of this depth, as the server stores them; 0 if unknown.
int bitsPerPixel(const xcb_setup_t* setup, int depth)
{
    for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem; xcb_format_next(&it))
        if (it.data->depth == depth)
            return it.data->bits_per_pixel;
    return 0;
}

int windowDepth(xcb_connection_t* c, xcb_window_t window)
{
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    const int depth = geometry ? geometry->depth : 0;
    std::free(geometry);
    return depth;
}
} // namespace

bool ServerPixmaps::possible()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

std::unique_ptr<ServerPixmaps> ServerPixmaps::upload(QWidget* widget, const QList<QImage>& frames)
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || frames.isEmpty() || widget->devicePixelRatio() != 1.0)
        return nullptr;
    auto x = std::make_unique<X11>();
    x->c = x11->connection();
    x->window = xcb_window_t(widget->winId());
    x->width = frames.first().width();
    x->height = frames.first().height();
    // The frames go up as they lie in a QImage of 32-bit pixels (blue, green,
    // red, unused byte, least significant first): the server must keep 24-bit
    // colour in the same layout.
    const xcb_setup_t* setup = xcb_get_setup(x->c);
    const int depth = windowDepth(x->c, x->window);
    if (depth != 24 || bitsPerPixel(setup, depth) != 32 || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST
        || QSysInfo::ByteOrder != QSysInfo::LittleEndian)
        return nullptr;
    // A frame must fit one request (the server's limit counts 4-byte units).
    const std::size_t bytes = std::size_t(x->width) * std::size_t(x->height) * 4;
    if (bytes + 64 > std::size_t(xcb_get_maximum_request_length(x->c)) * 4)
        return nullptr;

    x->gc = xcb_generate_id(x->c);
    // Copies leave the server's exposure events out: the widget repaints on Qt's own.
    const uint32_t noExposures = 0;
    xcb_create_gc(x->c, x->gc, x->window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    for (const QImage& frame : frames) {
        const QImage pixels = frame.convertToFormat(QImage::Format_RGB32);
        const xcb_pixmap_t pixmap = xcb_generate_id(x->c);
        xcb_create_pixmap(x->c, uint8_t(depth), pixmap, x->window, uint16_t(x->width), uint16_t(x->height));
        xcb_put_image(x->c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, x->gc, uint16_t(x->width), uint16_t(x->height), 0, 0,
                      0, uint8_t(depth), uint32_t(pixels.sizeInBytes()), pixels.constBits());
        x->pixmaps.push_back(pixmap);
    }
    xcb_flush(x->c);
    return std::unique_ptr<ServerPixmaps>(new ServerPixmaps(std::move(x)));
}

ServerPixmaps::ServerPixmaps(std::unique_ptr<X11> x) : m_x(std::move(x)) {}

ServerPixmaps::~ServerPixmaps()
{
    for (xcb_pixmap_t pixmap : m_x->pixmaps)
        xcb_free_pixmap(m_x->c, pixmap);
    xcb_free_gc(m_x->c, m_x->gc);
    xcb_flush(m_x->c);
}

void ServerPixmaps::show(int index)
{
    xcb_copy_area(m_x->c, m_x->pixmaps.at(std::size_t(index)), m_x->window, m_x->gc, 0, 0, 0, 0,
                  uint16_t(m_x->width), uint16_t(m_x->height));
    xcb_flush(m_x->c);
}
