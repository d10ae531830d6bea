/*
 * Turns a picture into the bytes of a single-frame GIF89a. Pixels less than half opaque become
 * index 0, and the others are blended over white and counted by colour. Up to 255 different
 * colours are kept exactly; beyond that medianCut reduces them and nearest assigns each colour its
 * entry. Palette positions are therefore shifted by one in the index data, which lzw then packs
 * and encode cuts into length-prefixed blocks.
 */
#include "GifWriter.h"

#include <QHash>
#include <algorithm>
#include <vector>

namespace {

// Blends a pixel over white, with 127 added so that the division rounds to nearest. Black at alpha
// 128 gives (0 + 255 * 127 + 127) / 255 = 127; at alpha 255 a colour comes out unchanged.
QRgb flatten(QRgb p)
{
    const int a = qAlpha(p);
    auto over = [a](int c) { return (c * a + 255 * (255 - a) + 127) / 255; };
    return qRgb(over(qRed(p)), over(qGreen(p)), over(qBlue(p)));
}

// A group of colours that will share one palette entry. The range is the spread of its colours in
// one channel: 0 red, 1 green, 2 blue.
struct Box
{
    std::vector<std::pair<QRgb, int>> colours; // colour, count
    int range(int channel) const
    {
        int lo = 255, hi = 0;
        for (const auto& c : colours) {
            const int v = channel == 0   ? qRed(c.first)
                          : channel == 1 ? qGreen(c.first)
                                         : qBlue(c.first);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        return hi - lo;
    }
};

// Median cut of the colours into at most `count` boxes; each box becomes one
// palette entry, the weighted mean of its colours.
std::vector<QRgb> medianCut(const QHash<QRgb, int>& histogram, int count)
{
    std::vector<Box> boxes(1);
    for (auto it = histogram.cbegin(); it != histogram.cend(); ++it)
        boxes[0].colours.push_back({it.key(), it.value()});
    while (int(boxes.size()) < count) {
        // Each round splits the box with the widest spread in a single channel. On a tie the
        // earlier box and channel win, as the comparison is strict.
        int best = -1, bestRange = 0, channel = 0;
        for (int i = 0; i < int(boxes.size()); ++i) {
            if (boxes[size_t(i)].colours.size() < 2)
                continue;
            for (int ch = 0; ch < 3; ++ch) {
                const int r = boxes[size_t(i)].range(ch);
                if (r > bestRange) {
                    bestRange = r;
                    best = i;
                    channel = ch;
                }
            }
        }
        // No box has two colours left to part, so the palette ends up smaller than count.
        if (best < 0)
            break;
        auto& cs = boxes[size_t(best)].colours;
        auto key = [channel](QRgb c) {
            return channel == 0 ? qRed(c) : channel == 1 ? qGreen(c) : qBlue(c);
        };
        std::sort(cs.begin(), cs.end(),
                  [&](const auto& a, const auto& b) { return key(a.first) < key(b.first); });
        // The cut goes where half of the pixels, not half of the colours, lie below. Counts 6, 1,
        // 1 cut after the first colour.
        long total = 0;
        for (const auto& c : cs)
            total += c.second;
        long acc = 0;
        size_t cut = 1;
        // Stopping one short of the end leaves at least one colour for the upper box: counts 1, 1,
        // 6 never reach half in the loop and cut after the second.
        for (size_t i = 0; i < cs.size() - 1; ++i) {
            acc += cs[i].second;
            if (acc * 2 >= total) {
                cut = i + 1;
                break;
            }
            cut = i + 1;
        }
        Box upper;
        upper.colours.assign(cs.begin() + long(cut), cs.end());
        cs.erase(cs.begin() + long(cut), cs.end());
        // This can move the boxes in memory and leave cs dangling, so both halves must be finished
        // before it.
        boxes.push_back(std::move(upper));
    }
    std::vector<QRgb> palette;
    for (const Box& b : boxes) {
        double r = 0, g = 0, bl = 0, n = 0;
        for (const auto& c : b.colours) {
            r += qRed(c.first) * double(c.second);
            g += qGreen(c.first) * double(c.second);
            bl += qBlue(c.first) * double(c.second);
            n += c.second;
        }
        // Only an empty histogram leaves a box without pixels; the test avoids dividing by zero.
        if (n > 0)
            palette.push_back(qRgb(int(r / n + 0.5), int(g / n + 0.5), int(bl / n + 0.5)));
    }
    return palette;
}

// Returns the position of the closest palette colour by squared distance, weighted 3, 4 and 2 for
// red, green and blue. The first of equal candidates wins, and an empty palette gives 0.
int nearest(const std::vector<QRgb>& palette, QRgb c)
{
    int best = 0;
    long bestD = -1;
    for (int i = 0; i < int(palette.size()); ++i) {
        const long dr = qRed(c) - qRed(palette[size_t(i)]),
                   dg = qGreen(c) - qGreen(palette[size_t(i)]),
                   db = qBlue(c) - qBlue(palette[size_t(i)]);
        const long d = dr * dr * 3 + dg * dg * 4 + db * db * 2;
        if (bestD < 0 || d < bestD) {
            bestD = d;
            best = i;
        }
    }
    return best;
}

// LZW of 8-bit indexes as GIF wants it: variable code width from 9 to 12
// bits, a clear code when the table is full, codes packed from the low bit.
QByteArray lzw(const std::vector<uchar>& indexes)
{
    // Codes 0 to 255 stand for the indexes themselves, so the first free code for a longer string
    // is 258.
    const int clear = 256, end = 257;
    QByteArray out;
    quint32 bits = 0;
    int nbits = 0, width = 9, next = 258;
    // New codes go above the bits still waiting. At most 7 wait and a code has at most 12, so 32
    // bits are enough.
    auto put = [&](int code) {
        bits |= quint32(code) << nbits;
        nbits += width;
        while (nbits >= 8) {
            out.append(char(bits & 0xFF));
            bits >>= 8;
            nbits -= 8;
        }
    };
    QHash<quint32, int> table;
    put(clear);
    // Code of the string matched so far, -1 before the first index. The indexes 5, 5, 5 give the
    // codes 256, 5, 258, 257.
    int prefix = -1;
    for (uchar k : indexes) {
        if (prefix < 0) {
            prefix = k;
            continue;
        }
        // A string is its prefix code plus one more index; shifting by 8 leaves room for the
        // index, so no two pairs share a key.
        const quint32 key = (quint32(prefix) << 8) | k;
        const auto it = table.constFind(key);
        if (it != table.constEnd()) {
            prefix = *it;
            continue;
        }
        put(prefix);
        if (next < 4096) {
            table.insert(key, next++);
            // The width grows only once a code that needs it exists: after code 511 next is 512
            // and 9 bits still do, after code 512 it is 513 and 10 are needed. A reader widens at
            // the same point, so shifting this by one would garble the data.
            if (next > (1 << width) && width < 12)
                ++width;
        } else {
            // The clear code must still go out at the old width of 12 bits; only after it does the
            // reader start again at 9.
            put(clear);
            table.clear();
            next = 258;
            width = 9;
        }
        prefix = k;
    }
    if (prefix >= 0)
        put(prefix);
    put(end);
    if (nbits > 0)
        out.append(char(bits & 0xFF));
    return out;
}

// GIF numbers are low byte first: 300 becomes 0x2C, 0x01. The value must fit 16 bits.
void put16(QByteArray& b, int v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

} // namespace

QByteArray GifWriter::encode(const QImage& image)
{
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width(), h = img.height();
    QHash<QRgb, int> histogram;
    bool anyTransparent = false;
    std::vector<QRgb> flat(size_t(w) * size_t(h));
    std::vector<bool> transparent(flat.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb p = img.pixel(x, y);
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            if (qAlpha(p) < 128) {
                transparent[i] = true;
                anyTransparent = true;
            } else {
                flat[i] = flatten(p);
                ++histogram[flat[i]];
            }
        }
    // Index 0 is the transparent key; the picture's colours follow.
    std::vector<QRgb> palette;
    // Positions are stored plus one, so the 0 that a failed lookup returns can't be mistaken for a
    // colour. The map stays empty when the palette was reduced.
    QHash<QRgb, int> exact;
    if (histogram.size() <= 255) {
        for (auto it = histogram.cbegin(); it != histogram.cend(); ++it) {
            exact.insert(it.key(), int(palette.size()) + 1);
            palette.push_back(it.key());
        }
    } else {
        palette = medianCut(histogram, 255);
    }
    std::vector<uchar> indexes(flat.size());
    // Remembers the result of nearest, so the palette is searched once per different colour and
    // not once per pixel.
    QHash<QRgb, int> mapped;
    for (size_t i = 0; i < flat.size(); ++i) {
        if (transparent[i]) {
            indexes[i] = 0;
            continue;
        }
        int idx = exact.value(flat[i], 0);
        if (!idx) {
            auto it = mapped.constFind(flat[i]);
            idx = it != mapped.constEnd()
                      ? *it
                      : mapped.insert(flat[i], nearest(palette, flat[i]) + 1).value();
        }
        indexes[i] = uchar(idx);
    }

    QByteArray gif("GIF89a");
    put16(gif, w);
    put16(gif, h);
    gif.append(char(0xF7)); // global colour table of 256 entries, 8 bits of colour
    gif.append(char(0));    // background index
    gif.append(char(0));    // aspect
    // The header promises 256 entries, so unused ones are filled with black; a shorter table would
    // shift everything after it.
    for (int i = 0; i < 256; ++i) {
        const QRgb c =
            i == 0 ? TransparentKey : (size_t(i - 1) < palette.size() ? palette[size_t(i - 1)] : 0);
        gif.append(char(qRed(c)));
        gif.append(char(qGreen(c)));
        gif.append(char(qBlue(c)));
    }
    // Marks index 0 as transparent for the image that follows, so it has to come before the image
    // descriptor.
    if (anyTransparent) {
        const char gce[] = {'\x21', '\xF9', '\x04', '\x01', 0, 0, 0, 0};
        gif.append(gce, sizeof gce);
    }
    // Image descriptor: one image at 0, 0 covering the whole canvas, using the global colour
    // table.
    gif.append(char(0x2C));
    put16(gif, 0);
    put16(gif, 0);
    put16(gif, w);
    put16(gif, h);
    gif.append(char(0));
    gif.append(char(8)); // minimum code size
    const QByteArray data = lzw(indexes);
    // A block's length is a single byte, so 600 bytes of data go out as 255, 255 and 90.
    for (int i = 0; i < data.size(); i += 255) {
        const int n = std::min(255, int(data.size()) - i);
        gif.append(char(n));
        gif.append(data.mid(i, n));
    }
    // A block of length zero ends the image data, and the trailer byte ends the file.
    gif.append(char(0));
    gif.append(char(0x3B));
    return gif;
}
