#!/usr/bin/env python3
"""Checks of lbchart's SVG picture and HTML page for the end-to-end scripts.

    chart_image_check.py wellformed FILE...
        every FILE parses as XML
    chart_image_check.py rows SVG_OR_HTML CTD...
        the chart's rows are the levels of the stepped scale for the totals files' largest
        magnitude, and each entry above 2.50 whose category has a column has one bar, from
        the top of the row its magnitude falls in down to the bottom of the row of level 5,
        in the colour class of its kind (check above 0, else deposit); no other bars
    chart_image_check.py linear SVG_OR_HTML CTD...
        the gridlines go from 0 in a round step (1, 2 or 5 times a power of ten, the least
        at or above a fifth of the largest magnitude) to the least multiple at or above it,
        and each entry whose magnitude shows a cent and whose category has a column has one
        bar on the zero line, as high as its magnitude on that axis, in its kind's class,
        with its amount ("$1,234.56") written above it; no other bars
    chart_image_check.py colours HTML PNG
        in the page as a browser drew it (PNG), the middle of every bar has the bar's own
        fill, and the point just above a bar that is not the tallest is no bar colour
    chart_image_check.py measuring HTML OUT
        OUT is the page with a script that, once the browser has laid it out, writes what
        it measured (text boxes and sizes, bars, gridlines, the key, the table's rows) into
        the page, for `--dump-dom`
    chart_image_check.py laid-out DOM
        from that dump: no text box of the picture overlaps another, every text is at
        least 11 px, every bar's height is its amount on the gridlines' scale within a
        pixel, each key swatch stands just left of its label at the same height, the
        legend below the key, and the table's rows alternate between two backgrounds

The scale and the rows are worked out here from the totals files alone. Prints what differs
and exits 1; prints nothing and exits 0 when all holds.
"""
import re
import sys
import xml.etree.ElementTree as ET
from decimal import ROUND_CEILING, ROUND_HALF_UP, Decimal

SVG = "{http://www.w3.org/2000/svg}"
CHECK_RGB = (0xC0, 0x39, 0x2B)
DEPOSIT_RGB = (0x1F, 0x6F, 0xB2)
NUMBER = re.compile(r" *([+-]?(?:\d+\.?\d*|\.\d+)(?:[eEdD][+-]?\d+)?)")


def read_number(item):
    """A line read as a number: leading blanks, sign, digits, point, fraction, exponent."""
    m = NUMBER.match(item)
    return Decimal(m.group(1).replace("d", "e").replace("D", "e")) if m else Decimal(0)


def totals_entries(path):
    """(category, amount) pairs before the end marker 72; a last pair without the marker is
    dropped, as the chart drops it."""
    lines = open(path, "rb").read().decode("latin-1").split("\r\n")
    if lines and lines[-1] == "":
        lines.pop()
    entries = []
    for i in range(0, len(lines) - 1, 2):
        if read_number(lines[i]) == 72:
            return entries
        if i + 2 >= len(lines):
            break  # the file ends after this pair
        entries.append((read_number(lines[i]), read_number(lines[i + 1])))
    return entries


def scale_rows(largest):
    """(level, step) from the top down to 5, by the segments of the scale."""
    def run(top, bottom, step):
        return [(level, step) for level in range(top, bottom - 1, -step)]

    tail = run(10000, 3000, 1000) + run(2000, 1100, 100) + run(1000, 150, 50) + run(100, 10, 10) + [(5, 5)]
    if largest <= 10000:
        return tail
    tail = run(20000, 12000, 2000) + tail
    if largest <= 20000:
        return tail
    tail = run(100000, 30000, 10000) + tail
    if largest <= 100000:
        return tail
    tail = run(200000, 120000, 20000) + tail
    if largest <= 200000:
        return tail
    return run(1000000, 300000, 100000) + run(200000, 150000, 50000) + tail


def expected_bars(ctd_files, category_count):
    """{(file, category): (level, kind)} for every entry that gets a bar, and the rows."""
    entries = [(f, c, a) for f, path in enumerate(ctd_files, 1) for c, a in totals_entries(path)]
    largest = max((abs(a) for _, _, a in entries), default=Decimal(0))
    rows = scale_rows(largest)
    bars = {}
    for f, c, a in entries:
        v = abs(a)
        row = next((level for level, step in rows if level - Decimal(step) / 2 < v), None)
        if row is None or c != int(c) or not 1 <= c <= category_count:
            continue
        bars[(f, int(c))] = (row, "check" if a > 0 else "deposit")
    return bars, rows


def svg_of(path):
    root = ET.parse(path).getroot()
    return root if root.tag == SVG + "svg" else root.find(".//" + SVG + "svg")


def num(element, name):
    return float(element.get(name))


def classes(element):
    return (element.get("class") or "").split()


def check_rows(svg_path, ctd_files):
    svg = svg_of(svg_path)
    rects = list(svg.iter(SVG + "rect"))
    row_rects = [r for r in rects if "row" in classes(r)]
    bars = [r for r in rects if "bar" in classes(r)]
    labels = [t for t in svg.iter(SVG + "text") if "label" in classes(t)]
    expected, rows = expected_bars(ctd_files, len(labels))
    errors = []
    levels = [int(r.get("data-level")) for r in row_rects]
    if levels != [level for level, _ in rows]:
        errors.append(f"rows {levels} are not the scale's {[level for level, _ in rows]}")
        return errors
    height = num(row_rects[0], "height")
    top_of = {int(r.get("data-level")): num(r, "y") for r in row_rects}
    bottom = num(row_rects[-1], "y") + height
    for r in row_rects:
        if num(r, "height") != height:
            errors.append(f"row {r.get('data-level')} is {num(r, 'height')} high, not {height}")
    seen = set()
    for bar in bars:
        key = (int(bar.get("data-file")), int(bar.get("data-category")))
        seen.add(key)
        if key not in expected:
            errors.append(f"file {key[0]} category {key[1]}: a bar where the scale has none")
            continue
        level, kind = expected[key]
        y, h = num(bar, "y"), num(bar, "height")
        if y != top_of[level] or abs(y + h - bottom) > 1e-6:
            errors.append(f"file {key[0]} category {key[1]}: bar from {y} to {y + h}, "
                          f"not from the row of {level} ({top_of[level]}) to the bottom ({bottom})")
        if kind not in classes(bar):
            errors.append(f"file {key[0]} category {key[1]}: class {bar.get('class')}, not {kind}")
    for key in sorted(set(expected) - seen):
        errors.append(f"file {key[0]} category {key[1]}: no bar, the scale puts it at {expected[key][0]}")
    return errors


def check_colours(html_path, png_path):
    from PIL import Image

    picture = Image.open(png_path).convert("RGB")
    svg = svg_of(html_path)
    bars = [r for r in svg.iter(SVG + "rect") if "bar" in classes(r)]
    fills = {tuple(int(b.get("fill")[i:i + 2], 16) for i in (1, 3, 5)) for b in bars}
    tallest = min((num(b, "y") for b in bars), default=0)
    errors = []

    def near(rgb, want):
        return all(abs(a - b) <= 12 for a, b in zip(rgb, want))

    for bar in bars:
        want = tuple(int(bar.get("fill")[i:i + 2], 16) for i in (1, 3, 5))
        x = num(bar, "x") + num(bar, "width") / 2
        y, h = num(bar, "y"), num(bar, "height")
        where = f"file {bar.get('data-file')} category {bar.get('data-category')}"
        if h >= 3:
            inside = picture.getpixel((int(x), int(y + h / 2)))
            if not near(inside, want):
                errors.append(f"{where}: {inside} in the bar's middle, not {want}")
        if y > tallest + 3:
            above = picture.getpixel((int(x), int(y - 2)))
            if any(near(above, f) for f in fills):
                errors.append(f"{where}: bar colour {above} above the bar")
    return errors


def money(amount):
    """The magnitude to the cent, half away from zero, with a dollar sign and thousands marks."""
    return "${:,.2f}".format(abs(amount).quantize(Decimal("0.01"), rounding=ROUND_HALF_UP))


def round_axis(largest):
    """(step, top) of the linear axis, worked out from its rule."""
    if largest <= 0:
        return Decimal(1), Decimal(1)
    power = Decimal(1)
    while power * 10 <= largest / 5:
        power *= 10
    step = next(t * power for t in (1, 2, 5, 10) if t * power >= largest / 5)
    return step, (largest / step).to_integral_value(rounding=ROUND_CEILING) * step


def check_linear(svg_path, ctd_files):
    svg = svg_of(svg_path)
    labels = [t for t in svg.iter(SVG + "text") if "label" in classes(t)]
    entries = [(f, c, a) for f, path in enumerate(ctd_files, 1) for c, a in totals_entries(path)]
    drawn = {(f, int(c)): a for f, c, a in entries
             if money(a) != "$0.00" and c == int(c) and 1 <= c <= len(labels)}
    largest = max((abs(a) for a in drawn.values()), default=Decimal(0))
    step, top = round_axis(largest)
    errors = []
    grid = sorted((Decimal(g.get("data-amount")), num(g, "y1")) for g in svg.iter(SVG + "line")
                  if "grid" in classes(g))
    want = [step * i for i in range(int(top / step) + 1)]
    if [a for a, _ in grid] != want:
        return [f"gridlines at {[str(a) for a, _ in grid]}, not {[str(a) for a in want]}"]
    zero, top_y = grid[0][1], grid[-1][1]
    per_dollar = (zero - top_y) / float(top)
    amounts = {(t.get("data-file"), t.get("data-category")): "".join(t.itertext())
               for t in svg.iter(SVG + "text") if "amount" in classes(t)}
    seen = set()
    for bar in (r for r in svg.iter(SVG + "rect") if "bar" in classes(r)):
        key = (int(bar.get("data-file")), int(bar.get("data-category")))
        seen.add(key)
        if key not in drawn:
            errors.append(f"file {key[0]} category {key[1]}: a bar for no entry")
            continue
        a = drawn[key]
        y, h = num(bar, "y"), num(bar, "height")
        if abs(y + h - zero) > 0.01 or abs(h - float(abs(a)) * per_dollar) > 0.01:
            errors.append(f"file {key[0]} category {key[1]}: {a} drawn {h} high from {y}, "
                          f"not {float(abs(a)) * per_dollar} on the zero line {zero}")
        kind = "check" if a > 0 else "deposit"
        if kind not in classes(bar):
            errors.append(f"file {key[0]} category {key[1]}: class {bar.get('class')}, not {kind}")
        shown = amounts.get((str(key[0]), str(key[1])))
        if shown != money(a):
            errors.append(f"file {key[0]} category {key[1]}: amount written {shown!r}, not {money(a)!r}")
    for key in sorted(set(drawn) - seen):
        errors.append(f"file {key[0]} category {key[1]}: no bar for {drawn[key]}")
    return errors


MEASURING_SCRIPT = """<script>
window.addEventListener("load", function () {
  function box(e) { var b = e.getBoundingClientRect(); return [b.left, b.top, b.right, b.bottom]; }
  var svg = document.querySelector("svg"), out = {texts: [], bars: [], grid: [], key: [], keyFiles: [], rows: []};
  svg.querySelectorAll("text").forEach(function (t) {
    var m = t.getScreenCTM();
    out.texts.push({cls: t.getAttribute("class") || "", text: t.textContent, box: box(t),
                    size: parseFloat(getComputedStyle(t).fontSize) * Math.hypot(m.a, m.b)});
  });
  svg.querySelectorAll("rect.bar").forEach(function (r) {
    out.bars.push({file: r.dataset.file, category: r.dataset.category, amount: r.dataset.amount, box: box(r)});
  });
  svg.querySelectorAll("line.grid").forEach(function (l) { out.grid.push({amount: l.dataset.amount, box: box(l)}); });
  svg.querySelectorAll(".key-item").forEach(function (g) {
    out.key.push({swatch: box(g.querySelector("rect")), label: box(g.querySelector("text"))});
  });
  svg.querySelectorAll(".key-file").forEach(function (t) { out.keyFiles.push(box(t)); });
  out.legend = box(svg.querySelector(".legend"));
  document.querySelectorAll("table").forEach(function (table) {
    var backgrounds = [];
    table.querySelectorAll("tbody tr").forEach(function (tr) {
      backgrounds.push(getComputedStyle(tr.querySelector("td")).backgroundColor);
    });
    out.rows.push(backgrounds);
  });
  var pre = document.createElement("pre");
  pre.id = "measured";
  pre.textContent = JSON.stringify(out);
  document.body.appendChild(pre);
});
</script>
"""


def write_measuring(html_path, out_path):
    page = open(html_path, encoding="utf-8").read()
    if "</body>" not in page:
        return [f"{html_path}: no </body>"]
    open(out_path, "w", encoding="utf-8").write(page.replace("</body>", MEASURING_SCRIPT + "</body>"))
    return []


def overlap(a, b):
    """The boxes share more than a hair in both directions."""
    return min(a[2], b[2]) - max(a[0], b[0]) > 0.5 and min(a[3], b[3]) - max(a[1], b[1]) > 0.5


def check_laid_out(dom_path):
    import html
    import json

    dom = open(dom_path, encoding="utf-8").read()
    m = re.search(r'<pre id="measured">(.*?)</pre>', dom, re.S)
    if not m:
        return [f"{dom_path}: the page wrote no measurements"]
    got = json.loads(html.unescape(m.group(1)))
    errors = []
    texts = [t for t in got["texts"] if t["text"].strip()]
    for i, a in enumerate(texts):
        if a["size"] < 11 - 0.01:
            errors.append(f"{a['cls']} {a['text']!r}: {a['size']} px")
        for b in texts[i + 1:]:
            if overlap(a["box"], b["box"]):
                errors.append(f"{a['cls']} {a['text']!r} {a['box']} overlaps {b['cls']} {b['text']!r} {b['box']}")
    grid = sorted((float(g["amount"]), (g["box"][1] + g["box"][3]) / 2) for g in got["grid"])
    if grid:
        zero, top = grid[0], grid[-1]
        per_dollar = (zero[1] - top[1]) / top[0]
        for bar in got["bars"]:
            height = bar["box"][3] - bar["box"][1]
            want = float(bar["amount"].replace(",", "")) * per_dollar
            if abs(height - want) > 1:
                errors.append(f"file {bar['file']} category {bar['category']}: {bar['amount']} drawn {height:.2f} px "
                              f"high, not {want:.2f}")
            if abs(bar["box"][3] - zero[1]) > 1:
                errors.append(f"file {bar['file']} category {bar['category']}: bar ends at {bar['box'][3]}, "
                              f"not on the zero line {zero[1]}")
    for item in got["key"]:
        s, t = item["swatch"], item["label"]
        if not (s[2] <= t[0] <= s[2] + 10) or abs((s[1] + s[3]) / 2 - (t[1] + t[3]) / 2) > 3:
            errors.append(f"key swatch {s} is not just left of its label {t}")
    key_bottom = max([i["swatch"][3] for i in got["key"]] + [i["label"][3] for i in got["key"]] +
                     [b[3] for b in got["keyFiles"]])
    if got["legend"][1] < key_bottom:
        errors.append(f"the legend {got['legend']} is not below the key (bottom {key_bottom})")
    for n, rows in enumerate(got["rows"], 1):
        if len(rows) >= 2 and (rows[0] == rows[1] or any(rows[i] != rows[i % 2] for i in range(len(rows)))):
            errors.append(f"table {n}: rows not striped in turn: {rows[:6]}")
    return errors


def main(argv):
    what, args = argv[1], argv[2:]
    if what == "wellformed":
        errors = []
        for path in args:
            try:
                ET.parse(path)
            except ET.ParseError as e:
                errors.append(f"{path}: {e}")
    elif what == "rows":
        errors = check_rows(args[0], args[1:])
    elif what == "linear":
        errors = check_linear(args[0], args[1:])
    elif what == "colours":
        errors = check_colours(args[0], args[1])
    elif what == "measuring":
        errors = write_measuring(args[0], args[1])
    elif what == "laid-out":
        errors = check_laid_out(args[0])
    else:
        sys.exit(f"unknown check {what}")
    for e in errors:
        print(e)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
