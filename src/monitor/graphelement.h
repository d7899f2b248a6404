#pragma once

#include "monitor/element.h"

#include <array>

namespace monitor {

// The graph field: draws the bars behind its caption, so the history is data, not pixels.
class GraphElement : public Element {
  public:
    GraphElement(QWidget* parent, platform::Display& display, const GraphBars& bars,
                 std::shared_ptr<CaptionFonts> fonts = nullptr);
    // Repaints the columns the bars stand in, after their heights or colours changed.
    void updateBars();
    // The newest reading in percent and what it measures ("CPU Usage"), for a screen reader;
    // none while the graph shows no percent.
    void setReading(std::optional<int> percent, const QString& measures = {});
    std::optional<double> reading() const override;
    QString spokenDescription() const override;

  protected:
    void paintFace(QPainter& p, const QRect& dirty, const QColor& face) override;

  private:
    QRect barRect(const GraphBar& b) const;

    const GraphBars& bars_;
    std::optional<int> percent_;
    QString measures_;
};

} // namespace monitor
