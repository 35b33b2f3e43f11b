"""Reading `bakery sim` output and drawing it: shared by plot-balance and balance-compare."""

import csv
import os
import statistics
import sys

try:
    import matplotlib
    matplotlib.use("Agg")  # files only, no display
    import matplotlib.pyplot as plt
    from matplotlib.ticker import FuncFormatter
except ImportError:
    sys.exit("needs matplotlib: install python3-matplotlib (scripts/setup does)")

# The game's compact amounts: 9999, 10.0k, 1.2m, 3.4b ... (game/ui/CompactAmount.cpp).
_STEPS = [(1e27, "o"), (1e24, "S"), (1e21, "s"), (1e18, "Q"), (1e15, "q"), (1e12, "t"),
          (1e9, "b"), (1e6, "m"), (1e3, "k")]
_ABOVE = {1e6: 999999.0, 1e3: 9999.0}


def compact(amount):
    for divisor, suffix in _STEPS:
        if amount > _ABOVE.get(divisor, divisor):
            return f"{amount / divisor:.1f}{suffix}"
    return f"{amount:.0f}"


def clock(seconds):
    s = int(round(max(0.0, seconds)))
    if s >= 3600:
        return f"{s // 3600}:{s // 60 % 60:02d}:{s % 60:02d}"
    return f"{s // 60}:{s % 60:02d}"


class Run:
    """One run's CSV: its minute rows and the moments floors were bought."""

    def __init__(self, seed, path):
        self.seed = seed
        with open(path, newline="") as f:
            rows = list(csv.DictReader(f))
        for r in rows:
            for k, v in r.items():
                if k != "event":
                    r[k] = float(v)
        self.rows = rows
        self.minutes = [r for r in rows if r["event"] in ("start", "minute", "end")]
        self.floors = []  # game seconds at which floor i+1 was bought
        for r in rows:
            while len(self.floors) < int(r["floors_unlocked"]):
                self.floors.append(r["game_seconds"])

    def series(self, column, every_row=False):
        """Over game minutes; every row shows the drops at purchases too."""
        rows = self.rows if every_row else self.minutes
        return [r["game_seconds"] / 60.0 for r in rows], [r[column] for r in rows]


def load(out_dir):
    """The finished runs the summary lists (runs of an earlier simulation in the folder are not
    its), and the failed ones' seeds."""
    path = os.path.join(out_dir, "summary.csv")
    if not os.path.exists(path):
        sys.exit(f"{path} is missing: run `bakery sim ... --out {out_dir}` first")
    runs, failed = [], []
    with open(path, newline="") as f:
        for row in csv.DictReader(f):
            if row["row"] != "run":
                continue
            if row["status"] != "ok":
                failed.append(row["seed"])
                continue
            runs.append(Run(row["seed"], os.path.join(out_dir, f"run-{row['seed']}.csv")))
    return runs, failed


def median_curve(runs, column):
    """The median over runs at each minute mark all of them reached."""
    if not runs:
        return [], []
    count = min(len(r.minutes) for r in runs)
    xs = [runs[0].minutes[i]["game_seconds"] / 60.0 for i in range(count)]
    ys = [statistics.median(r.minutes[i][column] for r in runs) for i in range(count)]
    return xs, ys


def floor_steps(run, end_minutes):
    """A step chart's points: floors owned over game minutes."""
    xs, ys = [0.0], [0]
    for i, t in enumerate(run.floors):
        xs.append(t / 60.0)
        ys.append(i + 1)
    xs.append(end_minutes)
    ys.append(len(run.floors))
    return xs, ys


def median_floor_steps(runs):
    end = max((r.minutes[-1]["game_seconds"] / 60.0 for r in runs), default=0.0)
    times = sorted({0.0, end} | {t / 60.0 for r in runs for t in r.floors})
    # The lower median: a count of floors, never half of one.
    owned = [statistics.median_low(sum(1 for t in r.floors if t / 60.0 <= x) for r in runs)
             for x in times]
    return times, owned


AMOUNTS = FuncFormatter(lambda v, _: compact(v) if v >= 0 else "-" + compact(-v))


def style(ax, title, ylabel, amounts=True):
    ax.set_title(title)
    ax.set_xlabel("game time (minutes)")
    ax.set_ylabel(ylabel)
    if amounts:
        ax.yaxis.set_major_formatter(AMOUNTS)
    ax.grid(True, alpha=0.3)
    ax.set_xlim(left=0)
    ax.set_ylim(bottom=0)


def save(fig, path):
    """Whole or not at all: drawn to a temporary name, then renamed."""
    temp = path + ".tmp.png"
    fig.savefig(temp, dpi=100)
    plt.close(fig)
    os.replace(temp, path)
