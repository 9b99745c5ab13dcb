#!/usr/bin/env python3
"""Prints a random key storm for the full-screen program: one tmux send-keys
argument list per line (a key name, or -H and bytes), "--" after each batch
of keys that are sent together.

key_storm.py SEED COUNT: COUNT keys drawn with a fixed seed, so that a run
that fails can be repeated exactly. The storm leans on the keys that open the
program's windows and dialogs (so each is visited many times, also in the
middle of its opening animation), the keys that move between and inside them,
typed text, and raw bytes: random bytes, cut and random escape sequences and
mouse clicks anywhere. Now and then a batch opens a menu or a window, shrinks
the terminal to a single cell (or a single row or column), may press keys
there and grows it back (a line "resize COLUMNS ROWS"). Alt-X (quit) is never sent, as keys or as bytes; a
quit through the menus can still happen and the caller restarts the program.
"""
import random
import sys

WINDOW_KEYS = ["F1", "S-F1", "F3", "F4", "S-F4", "F7", "F8", "F6", "S-F6", "F5", "C-F5",
               "M-F3", "S-F10", "F10", "M-Space", "M-f", "M-c", "M-w", "M-1", "M-2", "M-3",
               "M-4", "M-9"]
MOVE_KEYS = ["Escape", "Enter", "Tab", "BTab", "Up", "Down", "Left", "Right", "PageUp",
             "PageDown", "Home", "End", "BSpace", "DC", "Space", "S-Up", "S-Right",
             "M-Up", "C-c", "C-z", "C-l", "M-o", "M-y", "M-n", "M-d", "M-s", "M-t"]
# No x or X: after an Esc (a key or a byte) it would make Alt-X.
TYPED = "abcdefghijklmnopqrstuvwyz0123456789 =<>!-*.?"


def hex_args(data):
    return ["-H"] + ["%02x" % b for b in data]


def safe(data):
    # Alt-X arrives as escape + x (or X): never send it, also not split
    # between two sends.
    return (b"\x1bx" not in data and b"\x1bX" not in data and not data.endswith(b"\x1b")
            and not data.startswith((b"x", b"X")))


def random_bytes(rng):
    while True:
        data = bytes(rng.randrange(256) for _ in range(rng.randint(1, 8)))
        if safe(data):
            return data


def escape_sequence(rng):
    kind = rng.randrange(4)
    if kind == 0:  # a CSI sequence with random parameters
        params = ";".join(str(rng.randrange(40)) for _ in range(rng.randint(0, 3)))
        data = ("\x1b[" + params + rng.choice("ABCDHFPQRS~zu@`")).encode()
    elif kind == 1:  # SS3
        data = ("\x1bO" + rng.choice("ABCDPQRSHFMabc")).encode()
    elif kind == 2:  # a sequence cut short
        data = rng.choice(["\x1b[", "\x1b[1;", "\x1bO", "\x1b[<0;", "\x1b[21;2"]).encode()
    else:  # a mouse click, press and release, anywhere on an 80x50 screen
        x, y, b = rng.randint(1, 80), rng.randint(1, 50), rng.choice([0, 0, 0, 1, 2, 64, 65])
        data = ("\x1b[<%d;%d;%dM\x1b[<%d;%d;%dm" % (b, x, y, b, x, y)).encode()
    return data if safe(data) else b"\x1b[A"


# What is open when the terminal shrinks: each menu, the About window, a dialog.
OPENERS = ["F10", "M-w", "M-Space", "S-F1", "F1", "M-c", "F7"]
TINY_SIZES = [(1, 1), (1, 1), (1, 50), (80, 1), (2, 2)]


def tiny_resize(rng):
    """A batch that opens something, shrinks the terminal, maybe acts there,
    and grows it back to the storm's 80x50."""
    batch = [["key", rng.choice(OPENERS)]]
    if rng.random() < 0.5:
        batch.append(["key", rng.choice(["Down", "Right", "Enter"])])
    columns, rows = rng.choice(TINY_SIZES)
    batch.append(["resize", "%d %d" % (columns, rows)])
    for _ in range(rng.randint(0, 2)):
        batch.append(["key", rng.choice(OPENERS + ["Escape", "Down", "Enter", "M-1"])])
    batch.append(["resize", "80 50"])
    return batch


def main():
    seed, count = int(sys.argv[1]), int(sys.argv[2])
    rng = random.Random(seed)
    sent = 0
    while sent < count:
        batch = tiny_resize(rng) if rng.random() < 0.08 else []
        for _ in range(0 if batch else rng.randint(1, 12)):
            r = rng.random()
            if r < 0.22:
                batch.append(["key", rng.choice(WINDOW_KEYS)])
            elif r < 0.55:
                batch.append(["key", rng.choice(MOVE_KEYS)])
            elif r < 0.85:
                batch.append(["text", "".join(rng.choice(TYPED) for _ in range(rng.randint(1, 6)))])
            elif r < 0.93:
                batch.append(["hex", random_bytes(rng)])
            else:
                batch.append(["hex", escape_sequence(rng)])
        # tmux takes one kind per call: keys by name, -l text or -H bytes.
        for kind, value in batch:
            if kind == "key":
                print(value)
            elif kind == "resize":
                print("resize " + value)
            elif kind == "text":
                print(" ".join(hex_args(value.encode())))
            else:
                print(" ".join(hex_args(value)))
            sent += 1
        print("--")  # end of a batch: the caller pauses here
    return 0


if __name__ == "__main__":
    sys.exit(main())
