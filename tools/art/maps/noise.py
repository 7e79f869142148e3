"""Repeatable randomness that depends only on a position and a seed."""

import math


def chance(x, y, seed=0):
    """A number from 0 up to 1 for the integer point."""
    value = (x * 374761393 + y * 668265263 + seed * 2246822519 + 3266489917) & 0xFFFFFFFF
    value = ((value ^ (value >> 13)) * 1274126177) & 0xFFFFFFFF
    value = ((value ^ (value >> 16)) * 2654435761) & 0xFFFFFFFF
    return (value ^ (value >> 15)) / 2**32


def pick(options, x, y, seed=0):
    return options[int(chance(x, y, seed) * len(options))]


def bilinear(corners, u, v):
    """Blends the values at (north-west, north-east, south-west, south-east)."""
    return (corners[0] * (1 - u) + corners[1] * u) * (1 - v) + (corners[2] * (1 - u) + corners[3] * u) * v


def ease(t):
    return t * t * (3 - 2 * t)


def smooth(x, y, size, seed=0, period=1 << 20):
    """Soft hills from -1 to 1, about `size` across, that repeat every `period` hills."""
    column, row = math.floor(x / size), math.floor(y / size)
    corners = [chance((column + dx) % period, (row + dy) % period, seed) for dy in (0, 1) for dx in (0, 1)]
    return 2 * bilinear(corners, ease(x / size - column), ease(y / size - row)) - 1


def rough(x, y, size, seed=0):
    """Like `smooth`, with finer bumps on top."""
    return 0.72 * smooth(x, y, size, seed) + 0.28 * smooth(x, y, size / 2.7, seed + 1)
