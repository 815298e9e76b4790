#pragma once
// Word completions for the on-screen keyboard. A dictionary of words, each
// with a static score from a word-frequency file ("icf.txt": lines of
// word,number where a smaller number means a more frequent word) and a count
// of how often the user typed it (kept in "user_dictionary.json"), is held
// in a prefix tree whose every node keeps its five best words: a completion
// walks the typed prefix and reads that node's list, never the dictionary.
// Main thread only; knows nothing of the screens.

#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <memory>
#include <vector>

struct TPredictionSuggestion
{
    QString Word;
    double Score = 0;
    int UserCount = 0;
};
using TPredictionSuggestions = QList<TPredictionSuggestion>;

class TKeyboardPredictor
{
public:
    static constexpr int TopSize = 5;

    struct TPredictionEntry
    {
        QString Word;
        double StaticScore = 0;
        int UserCount = 0;
        bool Learned = false;
    };

    class TTrieNode;
    struct TTrieChild
    {
        QChar Key;
        std::unique_ptr<TTrieNode> Node;
    };

    class TTrieNode
    {
    public:
        TTrieNode();
        TTrieNode *FindChild(QChar pKey) const;
        // The existing child for the key, or a new one appended.
        TTrieNode *AddChild(QChar pKey);

        std::vector<TTrieChild> FChildren;
        std::array<int, TopSize> FTop;
        int FTopCount = 0;
        int FWordIndex = -1;
    };

    TKeyboardPredictor();
    // Saves the user dictionary once more (a write failure here is dropped:
    // nothing can report it from a destructor).
    ~TKeyboardPredictor();
    TKeyboardPredictor(const TKeyboardPredictor &) = delete;
    TKeyboardPredictor &operator=(const TKeyboardPredictor &) = delete;

    bool Loaded() const { return FLoaded; }
    QString UserDictionaryPath() const { return FUserDictionaryPath; }

    // Empties the dictionary; the user-dictionary path stays.
    void Clear();
    // Clear, then the frequency file and the user dictionary (missing files
    // are skipped); later saves go to pUserDictionaryFileName.
    void LoadFromFiles(const QString &pIcfFileName, const QString &pUserDictionaryFileName);
    // One use of a word by the user.
    void LearnWord(const QString &pWord);
    // The best completions of a prefix, best first: at most pLimit, never
    // more than five.
    TPredictionSuggestions Suggest(const QString &pPrefix, int pLimit) const;
    // Writes the learnt words (UTF-8 with BOM, compact JSON, non-ASCII as
    // \uXXXX); nothing without a path. A write failure raises.
    void SaveUserDictionary() const;

    // Trimmed of blanks and control characters, lower-cased character by
    // character (accents stay).
    static QString NormalizeWord(const QString &pWord);
    const std::vector<TPredictionEntry> &Entries() const { return FEntries; }

private:
    double EntryScore(int pIndex) const;
    // True when entry a comes before entry b.
    bool Before(int a, int b) const;
    int AddEntry(const QString &pWord, double pStaticScore, int pUserCount, bool pLearned);
    void UpdateTop(TTrieNode *pNode, int pIndex);
    void InsertWord(const QString &pWord, int pIndex);
    void LoadIcfFile(const QString &pFileName);
    void LoadUserDictionaryFile(const QString &pFileName);

    std::unique_ptr<TTrieNode> FRoot;
    std::vector<TPredictionEntry> FEntries;
    QHash<QString, int> FWordIndex;
    QString FUserDictionaryPath;
    bool FLoaded = false;
};
