INSERT INTO GameState (GameID, Lv, ActionLimit) VALUES (30, 3, 3);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (30, '에취! 속임수가 날아가 버렸네요.',
   '에이스는 탁자 위에 없어요. 꼬마 악마의 날개 뒤가 수상해요.',
   '깃털을 꼬마 악마에게 끌어다 간질이세요. 카드가 뒤집히면 클로버 A를 누르세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (30, 'WhyNotFound', '이상하네요…' || char(10) || '에이스가 정말 탁자 위에 있긴 한 걸까요?'),
  (30, 'Willingly', '다 보이는데 틀리다니, 일부러 그런 거죠?');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (30, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (30, 'Imp', 'Smug', 1, '클로버 A를 찾아봐. 기회는 세 번!' || char(10) || '속임수는 절대 없어.'),
  (30, 'Imp', 'Think', 1, '훌쩍…' || char(10) || '그런데 아까부터 코가 왜 이리 간지럽지?'),
  (30, 'Oona', 'Think', 0, '절대 없다니까 더 수상한걸.');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (30, 'Oona', 'Cheer', 0, '찾았다! 날개 뒤에 숨기는 건 반칙이야.'),
  (30, 'Imp', 'Sad', 1, '훌쩍, 깃털도 반칙이거든?');
