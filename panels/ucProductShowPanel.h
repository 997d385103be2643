#pragma once

#include "TwipsWidget.h"

#include "CatalogueList.h"
#include "cRemark.h"

#include <QString>

#include <array>

class ImageView;
class PlacedLink;
class PlacedPicture;
class TabControl;
class WordWrapLabel;
struct PanelContext;

// The details of one part number: a title over a tab with the value rows,
// the collapsible remark, picture and description sections, and the bottom
// bar with its print and close links. The main window fills it (ResetControl,
// the setters, SetHeight) and reads its height; the printed sheet reads every
// value and caption back through the getters. Getters and events hand a text
// on as it was set.
//
// The section setters read the section flags of the context and open their
// section exactly as a click on its plus picture does, events included.
class ucProductShowPanel : public TwipsWidget {
    Q_OBJECT
public:
    explicit ucProductShowPanel(PanelContext* context, QWidget* parent = nullptr);
    ~ucProductShowPanel() override;

    void ResetControl();
    void SetCaption(const QString& CaptionVal);

    bool bVisible() const { return m_bVisible; }
    void LetbVisible(bool nval) { m_bVisible = nval; }
    bool ShowProducer() const { return m_ShowProducer; }
    void LetShowProducer(bool nval) { m_ShowProducer = nval; }
    bool ShowProducerCountry() const { return m_ShowProducerCountry; }
    void LetShowProducerCountry(bool nval) { m_ShowProducerCountry = nval; }

    void SetPartFamily(const QString& nval);
    QString GetPartFamily() const;
    void SetRangeGroup(const QString& nval);
    QString GetRangeGroup() const;
    void SetU4Number(const QString& nval);
    QString GetU4Number() const;
    void SetProductVersion(const QString& nval);
    QString GetProductVersion() const;
    QString GetCarType() const;
    void SetCarType(const QString& nval);
    QString GetSteering() const;
    void SetSteering(const QString& nval);
    QString GetClassification() const;
    void SetClassification(const QString& nval);
    QString GetColor() const;
    void SetColor(const QString& nval);
    QString GetSize() const;
    void SetSize(const QString& nval);
    QString GetPrice() const;
    void SetPrice(const QString& nval);
    QString GetPriceGroup() const;
    void SetPriceGroup(const QString& nval);
    QString GetProducer() const;
    bool GetProducerVisible() const;
    void SetProducer(const QString& nval);
    QString GetProduceCountry() const;
    bool GetProduceCountryVisible() const;
    void SetProduceCountry(const QString& nval);

    // The stored remarks: std::nullopt when the remark query failed.
    const ListResult<cRemark>& GetRemarks() const { return m_Remarks; }
    void SetRemarks(const ListResult<cRemark>& nval);
    QString GetRangeGroupDescription() const { return m_RangeGroupDescription; }
    void SetRangeGroupDescription(const QString& nval);
    QString GetPicturePath() const { return m_PicturePath; }
    void SetPicturePath(const QString& nval);

    void SetHeight();

    void SetProduct(const QString& nval);
    void SetPartFamilyStr(const QString& nval);
    void SetRangeGroupStr(const QString& nval);
    void SetU4NrStr(const QString& nval);
    void SetProductVersionStr(const QString& nval);
    void SetCarTypeStr(const QString& nval);
    void SetSteeringStr(const QString& nval);
    void SetClassificationStr(const QString& nval);
    void SetColorStr(const QString& nval);
    void SetSizeStr(const QString& nval);
    void SetPriceStr(const QString& nval);
    void SetPriceGroupStr(const QString& nval);
    void SetProducerStr(const QString& nval);
    void SetProduceCountryStr(const QString& nval);
    void SetRemarksStr(const QString& nval);
    void SetPictureStr(const QString& nval);
    void SetDescriptionStr(const QString& nval);
    void SetCloseStr(const QString& nval);
    void SetPrintStr(const QString& nval);

    QString GetU4NumberStr() const;
    QString GetProductVersionStr() const;
    QString GetRangeGroupStr() const;
    QString GetPartFamilyStr() const;
    QString GetCarTypeStr() const;
    QString GetSteeringStr() const;
    QString GetClassificationStr() const;
    QString GetColorStr() const;
    QString GetSizeStr() const;
    QString GetPriceStr() const;
    QString GetPriceGroupStr() const;
    QString GetProducerStr() const;
    QString GetProduceCountryStr() const;
    QString GetDescriptionStr() const;
    QString GetRemarksStr() const;

    // A line of the bottom bar, in twips on Frame2.
    struct TwipsLine {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    };
    enum class BarLine { Line1, Line2, Line3 };
    TwipsLine GetLine(BarLine line) const { return m_lines[size_t(line)]; }

signals:
    void pctRemarksPlusClick();
    void pctRemarksMinusClick();
    void pctPicturePlusClick();
    void pctPictureMinusClick();
    void pctDescriptionPlusClick();
    void pctDescriptionMinusClick();
    void OnPicClick(const QString& picturePath, const QString& Title);
    void panelClose();
    void PrintProduct();

protected:
    void ResizeLayout() override;

private:
    // The value rows, top to bottom.
    enum RowId {
        PartFamily,
        RangeGroup,
        U4Number,
        ProductVersion,
        CarType,
        Steering,
        Classification,
        Color,
        Size,
        Price,
        PriceGroup,
        Producer,
        ProduceCountry,
        RowCount
    };
    // How a row's value reaches its label.
    enum class ValueKind {
        Plain,        // one line, the text as stored
        WrapLiteral,  // wraps and shifts the rows below, every "&" shown
        WrapAsStored, // wraps and shifts the rows below, the text as stored
    };
    struct Row {
        WordWrapLabel* label = nullptr;
        WordWrapLabel* value = nullptr;
        ValueKind kind = ValueKind::Plain;
        QString text; // as the setter received it
    };
    // A collapsible section: its header and its plus and minus pictures.
    struct Section {
        WordWrapLabel* header = nullptr;
        PlacedPicture* plus = nullptr;
        PlacedPicture* minus = nullptr;
    };

    void CreateRows();
    void CreateSections();
    void CreateBottomBar();

    void SetValue(RowId id, const QString& nval);
    void WrapAndShift(RowId id, const QString& nval);
    void SetRowCaption(RowId id, const QString& nval);
    void PlaceRow(RowId id, int top);
    void CentreLink(PlacedLink* link, int cellLeft);

    // Moves by d everything below a part of the panel, from where it stands.
    void ShiftRowsFrom(int first, int d); // rows first .. last, then the sections
    void ShiftFromRemarks(int d);         // remarks header, pictures and columns, then below
    void ShiftFromPicture(int d);         // picture header and pictures, the view, then below
    void ShiftFromDescription(int d);     // description header, pictures and text, then below
    void ShiftBottom(int d);              // close link and close cell, then the bar anchored
    void AnchorBottomBar();
    void RepaintRules();
    static void PlaceSection(const Section& section, int top);
    static void ShowOpen(const Section& section, bool open);

    // The section handlers (ucProductShowPanel_Sections.cpp).
    void pctRemarksPlus_Click();
    void pctRemarksMinus_Click();
    void pctPicturePlus_Click();
    void pctPictureMinus_Click();
    void pctDescriptionPlus_Click();
    void pctDescriptionMinus_Click();
    void LEAD1_Click();

    PanelContext* m_context;

    WordWrapLabel* lblCaptionVisible = nullptr;
    TwipsWidget* Frame1 = nullptr;
    TabControl* SSActiveTabs1 = nullptr;
    TwipsWidget* Frame2 = nullptr;
    std::array<Row, RowCount> m_rows;

    Section m_remarks;
    WordWrapLabel* lblRemarksCarType = nullptr;
    WordWrapLabel* lblRemarksText = nullptr;
    Section m_picture;
    ImageView* LEAD1 = nullptr;
    Section m_description;
    WordWrapLabel* lblDescriptionText = nullptr;

    TwipsWidget* lblPrint = nullptr;
    TwipsWidget* lblButtonClose = nullptr;
    PlacedLink* ucLinkLabelPrint = nullptr;
    PlacedLink* ucLinkLabelClose = nullptr;
    TwipsWidget* m_lineOverlay = nullptr;
    std::array<TwipsLine, 3> m_lines{};

    bool m_bVisible = false;
    bool m_ShowProducer = false;
    bool m_ShowProducerCountry = false;
    ListResult<cRemark> m_Remarks;
    QString m_RangeGroupDescription;
    QString m_PicturePath;
};
