/*
 * Draws lists of textured quads with two shader programs, one plain and one that applies a colour
 * matrix. Both `draw` and `redraw` first upload all vertices, then go through the calls in list
 * order, setting scissor, program and texture before each run of quads. `redraw` repeats this for
 * each region, confined to the region's pixel box, and leaves out calls that do not reach it.
 * Textures are made when a picture is first drawn and deleted at the start of a later drawing,
 * once the picture is gone. The buffers bound in the constructor must stay bound, because later
 * uploads and draws rely on them.
 */
#include "desktop/Renderer.h"

#include "base/Diagnostics.h"
#include "base/Numbers.h"
#include "desktop/Damage.h"
#include "desktop/Pixels.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <ranges>

namespace pelmora {

namespace {

/// What 16-bit indices reach. A longer run is drawn in pieces, each with its own vertex offset.
constexpr std::size_t QUADS_PER_PIECE = 16384;

// `link` gives both programs these locations, so the arrays enabled once in the constructor serve
// either program.
enum Attribute : GLuint { POSITION, UV, COLOR, OFFSET };

// Positions are surface pixels from the top left. With `pixelSize` at 2 / width and -2 / height, x
// = 100 on a surface 400 wide becomes -0.5, and y = 0 becomes the top edge, 1.
constexpr const char* VERTEX_SHADER = R"(
attribute vec2 position;
attribute vec2 uv;
attribute vec4 color;
attribute vec3 offset;
uniform vec2 pixelSize;
varying vec2 vUv;
varying vec4 vColor;
varying vec3 vOffset;

void main() {
    vUv = uv;
    vColor = color;
    vOffset = offset / 255.0;
    gl_Position = vec4(position * pixelSize + vec2(-1.0, 1.0), 0.0, 1.0);
})";

// A u of -0.5 or less makes `step` yield 1, so the texture counts as white and the quad takes its
// plain vertex colour. Colours are premultiplied, hence the clamp to alpha rather than to 1. The
// filter works on straight colours: alpha is divided out, with a floor against division by zero,
// and multiplied in again afterwards.
constexpr const char* FRAGMENT_SHADER = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
uniform mat4 filterMatrix;
uniform vec4 filterOffset;
varying vec2 vUv;
varying vec4 vColor;
varying vec3 vOffset;

void main() {
    vec4 pixel = max(texture2D(picture, vUv), step(vUv.x, -0.5)) * vColor;
    pixel.rgb = clamp(pixel.rgb + vOffset * pixel.a, 0.0, pixel.a);
#ifdef FILTER
    pixel = clamp(vec4(pixel.rgb / max(pixel.a, 0.001), pixel.a) * filterMatrix + filterOffset, 0.0, 1.0);
    pixel.rgb *= pixel.a;
#endif
    gl_FragColor = pixel;
})";

void attachShader(GLuint program, GLenum kind, const char* prefix, const char* source) {
    const GLuint shader = glCreateShader(kind);
    const std::array<const char*, 2> texts{prefix, source};
    // The prefix comes first so that its define is seen by the `#ifdef`; the line break that opens
    // the source ends the define's line.
    glShaderSource(shader, texts.size(), texts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion: it lives on while it is attached to the program.
    glDeleteShader(shader);
}

// The buffer's name is not kept, since it stays bound to its target and later calls reach it
// through that binding.
void bindNewBuffer(GLenum target) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
}

GLuint upload(const PremultipliedBitmap& bitmap) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default filter expects mipmaps, which are never made here. Clamping is what OpenGL ES 2
    // demands for sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    if (bitmap.pixels.empty() || glGetError() != GL_NO_ERROR) {
        trace("LOG.R: a picture is damaged, or too large for this graphics card");
    }
    // Returned after a failure too, so that `bindPicture` remembers it and does not decode and
    // report the same picture on every frame.
    return texture;
}

int pixel(double coordinate) {
    return toInt(std::round(coordinate));
}

/// From surface pixels, from the top left, to GL's pixels of the window.
Matrix windowMatrix(Point surfaceSize, const Rect& viewport) {
    // Flips the vertical axis. A 400 by 300 surface in an 800 by 600 viewport at (10, 20) has
    // scales 2 and -2: its top left goes to (10, 620), its bottom right to (810, 20).
    return {viewport.width / surfaceSize.x, 0, 0, -viewport.height / surfaceSize.y, viewport.x, viewport.bottom()};
}

/// The pixels that a clip keeps: those whose centres lie inside.
PixelBox clipBox(const Matrix& toWindow, const Rect& clip) {
    const Rect box = toWindow.apply(clip);
    // Rounding the edges tests the centres: a left edge at 10.4 keeps pixel 10, whose centre is
    // 10.5, and one at 10.6 starts at pixel 11.
    return {pixel(box.x), pixel(box.y), pixel(box.right()), pixel(box.bottom())};
}

void scissor(const PixelBox& box) {
    // Boxes that do not meet intersect to a negative size, which GL refuses, leaving the previous
    // scissor in force.
    glScissor(box.left, box.bottom, std::max(0, box.width()), std::max(0, box.height()));
}

} // namespace

PixelBox PixelBox::around(const Rect& rect) {
    return {toInt(std::floor(rect.x)), toInt(std::floor(rect.y)), toInt(std::ceil(rect.right())),
            toInt(std::ceil(rect.bottom()))};
}

PixelBox PixelBox::intersection(const PixelBox& other) const {
    return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
            std::min(top, other.top)};
}

Renderer::Renderer() : _plain(link(false)), _filtering(link(true)) {
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < QUADS_PER_PIECE; ++quad) {
        for (const std::size_t corner : {0, 1, 2, 1, 3, 2}) {
            // Two triangles share the edge between corners 1 and 2. The last index is 16383 * 4 +
            // 3 = 65535, the largest that 16 bits hold.
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
        }
    }
    bindNewBuffer(GL_ELEMENT_ARRAY_BUFFER);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    bindNewBuffer(GL_ARRAY_BUFFER);
    for (const GLuint attribute : {POSITION, UV, COLOR, OFFSET}) {
        glEnableVertexAttribArray(attribute);
    }
    glEnable(GL_BLEND);
    // The shader's colours already contain their alpha, so the source is added unscaled.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
}

Renderer::Program Renderer::link(bool withFilter) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, "", VERTEX_SHADER);
    attachShader(program, GL_FRAGMENT_SHADER, withFilter ? "#define FILTER" : "", FRAGMENT_SHADER);
    // Locations take effect at linking, so they must be bound before it.
    glBindAttribLocation(program, POSITION, "position");
    glBindAttribLocation(program, UV, "uv");
    glBindAttribLocation(program, COLOR, "color");
    glBindAttribLocation(program, OFFSET, "offset");
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    // Also catches a shader that failed to compile, because such a program cannot link.
    if (isLinked == GL_FALSE) {
        throw std::runtime_error("the graphics driver refuses an OpenGL ES 2 shader");
    }
    return {program, glGetUniformLocation(program, "pixelSize"), glGetUniformLocation(program, "filterMatrix"),
            glGetUniformLocation(program, "filterOffset")};
}

void Renderer::draw(const DrawList& list, Point surfaceSize, const Rect& viewport) {
    prepare(list, viewport);
    // Clearing obeys the scissor, which the previous drawing may have left on.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    const Matrix toWindow = windowMatrix(surfaceSize, viewport);
    for (const DrawCall& call : list.calls) {
        (call.clip ? glEnable : glDisable)(GL_SCISSOR_TEST);
        if (call.clip) {
            scissor(clipBox(toWindow, *call.clip));
        }
        useProgram(call.filter, surfaceSize);
        bindPicture(call.picture);
        drawRun(call.firstQuad, call.quadCount);
    }
}

void Renderer::redraw(const DrawList& list, Point surfaceSize, const Rect& viewport, const std::vector<Rect>& regions) {
    prepare(list, viewport);
    glEnable(GL_SCISSOR_TEST);
    const Matrix toWindow = windowMatrix(surfaceSize, viewport);
    // Four vertices make a quad. The bounds are computed once and serve all regions.
    _bounds.resize(list.vertices.size() / 4);
    for (const DrawCall& call : list.calls) {
        for (std::size_t quad = call.firstQuad; quad < call.firstQuad + call.quadCount; ++quad) {
            _bounds[quad] = boundsOfQuad(list, call, quad);
        }
    }
    for (const Rect& region : regions) {
        const PixelBox box = reachOf(region, surfaceSize, viewport);
        scissor(box);
        glClear(GL_COLOR_BUFFER_BIT);
        // What a quad may touch, with room for the rounding of its corners.
        const Rect reach =
            toWindow.inverse().apply(Rect::fromEdges(box.left - 1, box.bottom - 1, box.right + 1, box.top + 1));
        for (const DrawCall& call : list.calls) {
            // The region narrows the call's own clip and never replaces it, so nothing appears
            // that `draw` would have cut off.
            const PixelBox within = call.clip ? box.intersection(clipBox(toWindow, *call.clip)) : box;
            if (!within.isEmpty()) {
                redrawCall(call, within, reach, surfaceSize);
            }
        }
    }
}

void Renderer::redrawCall(const DrawCall& call, const PixelBox& within, const Rect& reach, Point surfaceSize) {
    const auto touches = [&](std::size_t quad) {
        const Rect& bounds = _bounds[quad];
        // Touching edges count as a hit; a needless draw costs only time, as the scissor still
        // confines it.
        return !bounds.isEmpty() && bounds.x <= reach.right() && bounds.right() >= reach.x &&
               bounds.y <= reach.bottom() && bounds.bottom() >= reach.y;
    };
    const auto quads = std::views::iota(call.firstQuad, call.firstQuad + call.quadCount);
    // A call is drawn whole or not at all: the driver may round a quad differently when its call is cut up.
    if (std::ranges::any_of(quads, touches)) {
        scissor(within);
        useProgram(call.filter, surfaceSize);
        bindPicture(call.picture);
        drawRun(call.firstQuad, call.quadCount);
    }
}

PixelBox Renderer::reachOf(const Rect& region, Point surfaceSize, const Rect& viewport) {
    // Rounded outwards, then one pixel more on each side: at scale 2 and no offset, a region from
    // x = 10 to 20 covers pixels 19 to 41. `redraw` clears exactly this box.
    return PixelBox::around(windowMatrix(surfaceSize, viewport).apply(region)).grown(1);
}

void Renderer::prepare(const DrawList& list, const Rect& viewport) {
    forgetFreedPictures();
    glViewport(pixel(viewport.x), pixel(viewport.y), pixel(viewport.width), pixel(viewport.height));
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(Vertex)), list.vertices.data(),
                 GL_STREAM_DRAW);
}

void Renderer::drawRun(std::size_t first, std::size_t count) {
    // A run of 40000 quads becomes pieces of 16384, 16384 and 7232.
    for (std::size_t done = 0; done < count; done += QUADS_PER_PIECE) {
        drawQuads(first + done, std::min(QUADS_PER_PIECE, count - done));
    }
}

void Renderer::drawQuads(std::size_t first, std::size_t count) {
    const auto point = [first](GLuint attribute, GLint size, GLenum type, bool isNormalized, std::size_t field) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the buffer as a pointer.
        const auto* offset = reinterpret_cast<const void*>(first * 4 * sizeof(Vertex) + field);
        glVertexAttribPointer(attribute, size, type, static_cast<GLboolean>(isNormalized), sizeof(Vertex), offset);
    };
    point(POSITION, 2, GL_FLOAT, false, offsetof(Vertex, x));
    point(UV, 2, GL_FLOAT, false, offsetof(Vertex, u));
    // Colour bytes arrive as 0 to 1, while the offset below arrives as whole numbers that the
    // shader divides by 255.
    point(COLOR, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color));
    point(OFFSET, 3, GL_SHORT, false, offsetof(Vertex, offset));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT, nullptr);
}

void Renderer::useProgram(const std::optional<ColorMatrix>& filter, Point surfaceSize) const {
    const Program& program = filter ? _filtering : _plain;
    glUseProgram(program.name);
    glUniform2f(program.pixelSize, static_cast<float>(2 / surfaceSize.x), static_cast<float>(-2 / surfaceSize.y));
    if (filter) {
        const ColorMatrix& m = *filter;
        // The matrix has four rows of five, the fifth value being the constant term. Each row is
        // uploaded as a column, and the shader puts the vector on the left, so each result is the
        // product with one row. OpenGL ES 2 cannot transpose during the upload.
        const std::array<float, 16> factors{m[0],  m[1],  m[2],  m[3],  m[5],  m[6],  m[7],  m[8],
                                            m[10], m[11], m[12], m[13], m[15], m[16], m[17], m[18]};
        glUniformMatrix4fv(program.filterMatrix, 1, GL_FALSE, factors.data());
        glUniform4f(program.filterOffset, m[4], m[9], m[14], m[19]);
    }
}

void Renderer::bindPicture(const std::shared_ptr<Picture>& picture) {
    if (!picture) {
        glBindTexture(GL_TEXTURE_2D, 0);
    } else if (const auto known = _textures.find(picture); known != _textures.end()) {
        glBindTexture(GL_TEXTURE_2D, known->second);
    } else {
        // `upload` leaves the new texture bound, so it needs no further binding.
        _textures.emplace(picture, upload(premultiplied(dynamic_cast<HostPicture&>(*picture).takeContent())));
    }
}

void Renderer::forgetFreedPictures() {
    // The weak keys do not keep pictures alive. They are ordered by owner, which stays distinct
    // after expiry, so a new picture at a reused address cannot find an old texture.
    std::erase_if(_textures, [](const auto& entry) {
        if (entry.first.expired()) {
            glDeleteTextures(1, &entry.second);
        }
        return entry.first.expired();
    });
}

Bitmap Renderer::readPixels(int width, int height) {
    const std::ptrdiff_t pitch = std::ptrdiff_t{width} * 4;
    Bitmap bitmap{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(pitch * height))};
    // GL counts its rows from the bottom.
    for (int row = 0; row < height; ++row) {
        // Reads row by row to turn the picture upright: with a height of 3, row 0 comes from GL's
        // row 2.
        glReadPixels(0, height - 1 - row, width, 1, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data() + row * pitch);
    }
    return bitmap;
}

} // namespace pelmora
