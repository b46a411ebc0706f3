"""The pictures' rewriting for the SVG reader: what it changes, and what it must leave as it is."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "assets"))

import svg_outlines  # noqa: E402


class PathsTest(unittest.TestCase):
    def test_outlines_back_at_their_start_lose_what_has_no_length(self):
        cases = [
            # Absolute, with the numbers run together as the drawing modules write them.
            ("M0 20C-34-2-16-30 0-10 16-30 34-2 0 20z", "M0 20C-34 -2 -16 -30 0 -10C16 -30 34 -2 0 20"),
            # Relative, with a line of no length between two sides, and moved on from after the closing.
            ("m10 10l5 0 0 0-5 0z m1 1h0v2", "m10 10l5 0l-5 0m1 1v2"),
            # A line of no length at the very end.
            ("M0 0L5 5L5 5", "M0 0L5 5"),
            # An arc's flags written together.
            ("M0 0a5 5 0 0110 0a5 5 0 01-10 0Z", "M0 0a5 5 0 0 1 10 0a5 5 0 0 1 -10 0"),
        ]
        for before, after in cases:
            with self.subTest(before):
                self.assertEqual(svg_outlines.for_reader(f'<path d="{before}"/>'), f'<path d="{after}"/>')

    def test_what_would_be_drawn_otherwise_is_left_alone(self):
        cases = [
            "M200 190L185.6 191.2L172.4 194.8z",  # the closing draws a side
            "M0 0L1 1L0 0zL3 3",  # what follows starts a new outline from the start
            "M0 0C1 1 2 2 3 3L3 3S5 5 6 6Z",  # a curve takes its control point from the line before
            "M0 0L5 5 Q",  # not understood
        ]
        for d in cases:
            with self.subTest(d):
                self.assertEqual(svg_outlines.for_reader(f'<path d="{d}"/>'), f'<path d="{d}"/>')
        dashed = '<path d="M0 0L5 5L0 0z" stroke-dasharray="3 2"/>'
        self.assertEqual(svg_outlines.for_reader(dashed), dashed)


class ShapesTest(unittest.TestCase):
    def test_round_shapes_become_paths_that_end_where_they_begin(self):
        circle = svg_outlines.for_reader('<circle cx="10" cy="20" r="5" fill="#FFF" transform="scale(2)"/>')
        self.assertEqual(circle, '<path d="M15 20C15 22.76142 12.76142 25 10 25C7.238576 25 5 22.76142 5 20'
                                 'C5 17.23858 7.238576 15 10 15C12.76142 15 15 17.23858 15 20" fill="#FFF" '
                                 'transform="scale(2)"/>')
        box = svg_outlines.for_reader('<rect x="0" y="0" width="10" height="4" rx="3"/>')
        # Its corners are no taller than half its height.
        self.assertTrue(box.startswith('<path d="M3 0L7 0C8.656854 0 10 0.8954305 10 2'), box)
        self.assertTrue(box.endswith('C0 0.8954305 1.343146 0 3 0"/>'), box)

    def test_shapes_without_a_closing_of_no_length_stay(self):
        for shape in ['<rect x="1" y="2" width="3" height="4" fill="red"/>', '<circle cx="1" cy="1" r="0"/>',
                      '<ellipse cx="1" cy="1" rx="2em" ry="1"/>', '<circle r="4" stroke-dasharray="1"/>']:
            with self.subTest(shape):
                self.assertEqual(svg_outlines.for_reader(shape), shape)


if __name__ == "__main__":
    unittest.main()
