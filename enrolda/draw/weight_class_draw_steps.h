#pragma once
// What the steps of a weight class's draw share (loading, checks, draw
// order, seeds and placement, each in its own weight_class_draw_*.cpp): the
// reading of a member's fields and the texts of the draw's refusals. Private
// to the draw module; plain constants and functions.

#include "common/fichier_categorie.h"

#include <QString>

namespace enrolda::draw_steps {

// Previous placing of a competitor not placed before.
inline constexpr int kPiAucun = 3;

// Form of the draw's refusals: the seeds window, which shows them.
inline constexpr char kFormeTetes[] = "FORM8";

inline QString padded(const QString& value, int width)
{
    return value.leftJustified(width, QLatin1Char(' '), true);
}

inline bool isPresent(const QString& xtype)
{
    return xtype != QLatin1String(common::Fichier_Categorie::kAbsent);
}

// The half (1 or 2) of the bracket that quarter q (1..4) lies in.
inline int halfOfQuarter(int q)
{
    return q <= 2 ? 1 : 2;
}

}  // namespace enrolda::draw_steps
