"""A lump of charged scrap clangs on and fizzes."""

sound = effect(clank(0.25, 420) * 0.7, zap(0.2, 2200, 700) * 0.6, louder=-2)
